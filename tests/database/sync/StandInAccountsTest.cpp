#include "standins/StandIn.h"
#include "support/Device.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>

// The stand-in keeps accounts apart as a real server does, or the tests of a shared device would prove nothing.
namespace {

/// One account's session with the stand-in, on a cookie jar of its own.
class Session {
public:
    Session(const standin::StandIn &server, const QString &user) : _base(server.baseUrl())
    {
        _network.setProxy(QNetworkProxy::NoProxy);
        call("POST", u"signup"_s, {{u"user1"_s, user}, {u"email1"_s, user}, {u"pass1"_s, u"0a1b"_s}});
    }

    /// The answer's body.
    std::string call(const QByteArray &method, const QString &path,
                     const QList<std::pair<QString, QString>> &fields = {})
    {
        QUrlQuery form;
        // QUrlQuery leaves a plus sign as it is, and a form reads a plus as a space, so values are
        // encoded before they go in: "a+b" travels as "a%2Bb".
        for (const auto &[name, value] : fields)
            form.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        QUrl address(_base + path);
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A GET carries its fields in the address. `request` was built before they were set there,
        // so that branch builds a new one; other methods send the fields as the form's body.
        QNetworkReply *reply =
            method == "GET" ? (address.setQuery(form), _network.get(QNetworkRequest(address)))
                            : _network.sendCustomRequest(request, method, form.query(QUrl::FullyEncoded).toUtf8());
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        reply->deleteLater();
        return reply->readAll().toStdString();
    }

private:
    QString _base;
    QNetworkAccessManager _network;
};

} // namespace

TEST(StandInAccounts, NeverListOrTakeOneAccountsRecordsInAnothersSession)
{
    const QTemporaryDir folder;
    standin::StandIn server(folder.path());
    Session ada(server, u"ada@example.org"_s);
    Session bob(server, u"bob@example.org"_s);
    // The keys below spell out u1, so the test stops here if ada's account got another id.
    ASSERT_EQ(server.settings(u"ada@example.org"_s)->uniqueid, u"u1"_s);
    ASSERT_THAT(ada.call("PUT", u"goals/VAR_u1__Run_7.xml"_s, {{u"name"_s, u"Run"_s}}), testing::HasSubstr("UPDATE"));
    ASSERT_THAT(ada.call("PUT", u"goallogs/VAR_u1__Run__10_7.xml"_s,
                         {{u"goalkey"_s, u"VAR_u1__Run_7"_s}, {u"week"_s, u"10"_s}, {u"value"_s, u"1"_s}}),
                testing::HasSubstr("UPDATE"));

    // Three kinds of call: on records that ada has, on new keys that bear her id, and on keys with
    // bob's id, u2, whose fields point at her category or ritual.
    const struct {
        QByteArray method;
        QString path;
        QList<std::pair<QString, QString>> fields;
    } intrusions[] = {
        {"PUT", u"goals/VAR_u1__Run_7.xml"_s, {{u"name"_s, u"Mine"_s}}},
        {"DELETE", u"goals/VAR_u1__Run_7.xml"_s, {}},
        {"PUT", u"categories/VAR_u1__Private_3.xml"_s, {{u"name"_s, u"Private"_s}}},
        {"PUT", u"goals/VAR_u2__Swim_1.xml"_s, {{u"name"_s, u"Swim"_s}, {u"categorykey"_s, u"VAR_u1__Private_3"_s}}},
        {"PUT",
         u"goallogs/VAR_u2__Run__10_1.xml"_s,
         {{u"goalkey"_s, u"VAR_u1__Run_7"_s}, {u"week"_s, u"10"_s}, {u"value"_s, u"2"_s}}},
        {"PUT", u"awesomes/VAR_u1__AWS__10.xml"_s, {{u"week"_s, u"10"_s}, {u"value"_s, u"3"_s}}},
        {"POST", u"comments.xml"_s, {{u"key"_s, u"VAR_u1__Note_1"_s}, {u"comment"_s, u"Hi"_s}}},
    };
    for (const auto &[method, path, fields] : intrusions)
        EXPECT_THAT(bob.call(method, path, fields), testing::HasSubstr(R"(type="ERROR")"))
            << method.constData() << ' ' << path;

    for (const QString &list : {u"goals.xml"_s, u"goallogs.xml"_s, u"categories.xml"_s, u"awesomes.xml"_s})
        EXPECT_THAT(bob.call("GET", list), testing::Not(testing::HasSubstr("VAR_u1"))) << list;
    EXPECT_THAT(ada.call("GET", u"goals.xml"_s), testing::HasSubstr("<name>Run</name>"));
    // Had the refused calls been stored, this name would read "Mine" and bob would have a "Swim"
    // of his own.
    EXPECT_EQ(server.rituals(u"ada@example.org"_s).value(0).name, u"Run"_s);
    EXPECT_EQ(server.weekLogs(u"ada@example.org"_s).value(0).value, 1);
    EXPECT_TRUE(server.rituals(u"bob@example.org"_s).isEmpty());

    // A session's own records, and those with local keys, are taken as ever.
    EXPECT_THAT(bob.call("PUT", u"goals/__LOCAL__Swim.xml"_s, {{u"name"_s, u"Swim"_s}}),
                testing::HasSubstr("VAR_u2__"));
}
