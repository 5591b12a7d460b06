/*
 * Answers the log download with hand-written XML to see which week numbers a device takes.
 */
#include "database/sync/TwoDevices.h"

TEST_F(Sync, ALogOfAWeekThatCannotBeShownFailsTheRunAndStoresNothing)
{
    connect();
    const QString goalKey = server.rituals(Device::USER).first().key;
    const auto logsOf = [&](const QStringList &weeks) {
        QByteArray body = "<entities>";
        for (const QString &week : weeks)
            body += u"<entity><key>L%1</key><goalkey>%2</goalkey><goalname>Run</goalname><week>%1</week>"
                    "<value>1</value></entity>"_s.arg(week, goalKey)
                        .toUtf8();
        return standin::Response{.body = body + "</entities>"};
    };
    const auto answer = [&](const QStringList &weeks) {
        // `weeks` is copied because the handler runs after answer() has returned. Requests other
        // than the log download get nullopt, which leaves them to the server's usual answer.
        server.setAnswers([&, weeks](const Request &request) {
            return request.path == u"goallogs.xml" ? std::optional(logsOf(weeks)) : std::nullopt;
        });
    };
    const QStringList before = contents(a);
    for (const char *week : {"-2147483648", "2147483647", "400000000"}) {
        // Week 9 is a good log and comes first, so unchanged contents show that one bad week keeps
        // out its good neighbour too.
        answer({u"9"_s, QString::fromLatin1(week)});
        EXPECT_FALSE(a.sync()) << week;
        EXPECT_EQ(contents(a), before);
    }
    // The last week that can be shown is a week like any other.
    answer({u"416898"_s});
    EXPECT_TRUE(a.sync());
    EXPECT_EQ(a.sql(u"SELECT value FROM goallogs WHERE week = 416898"_s), QStringList{u"1"_s});
}
