#include "support/EvernoteService.h"

using standin::Request;
using standin::Response;

namespace {

/// Leads to this machine's stand-in under a name that is not this machine's, over plain http.
constexpr char ELSEWHERE[] = "http://elsewhere.example:%1/elsewhere/";

/// An authorisation page that asks for one thing of each kind from elsewhere, and then two things from its own host.
QByteArray greedyPage(quint16 port)
{
    const QString elsewhere = QString::fromLatin1(ELSEWHERE).arg(port);
    return uR"(<html><head><title>Greedy</title><script src="%1script.js"></script></head><body>
<img src="%1image.png"><iframe src="%1frame.html"></iframe>
<link rel="stylesheet" href="%1style.css">
<script>
fetch("%1fetch").catch(() => {});
try { new WebSocket("%2socket"); } catch (error) {}
const request = new XMLHttpRequest(); request.open("GET", "%1xhr"); request.send();
</script>
<img src="/home/image.png"><script>fetch("/home/fetch").catch(() => {});</script>
</body></html>)"_s.arg(elsewhere, QString(elsewhere).replace(u"http:"_s, u"ws:"_s))
        .toUtf8();
}

} // namespace

TEST(SignInPage, ReachesNothingButSecureAddresses)
{
    EvernoteService service;
    Device device{service.serving()};
    const QByteArray page = greedyPage(service.server.port());
    service.server.setAnswers([&page](const Request &request) -> std::optional<Response> {
        if (request.path == u"OAuth.action")
            return Response{.body = page, .contentType = "text/html; charset=utf-8"};
        return std::nullopt;
    });
    const auto requested = [&service](const QString &folder) {
        QStringList paths;
        for (const Request &request : service.server.requests()) {
            if (request.path.startsWith(folder))
                paths.append(request.path);
        }
        return paths;
    };

    device.addRitual(u"Run"_s);
    device.show(QDate(2026, 7, 1));
    device.window().tap(u"idRitual:Run"_s);
    EvernoteService::upload(device);
    ASSERT_TRUE(waitUntil([&] { return requested(u"home/"_s).size() == 2; }, 120s)) << requested(u""_s).join(u' ');
    runFor(500ms);
    EXPECT_EQ(requested(u"elsewhere/"_s), QStringList());
}
