#include "platform/NetworkHttpClient.h"
#include "standins/Latency.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include <QTcpServer>
#include <QThread>

TEST(Http, AnythingButAWholeAnswerIsAFaultThatQuotesNoAddress)
{
    using standin::Response;
    const QTemporaryDir folder;
    standin::StandIn server(folder.path());
    FakeClock clock(QDateTime::currentDateTime());
    NetworkHttpClient http(clock);

    // Sends one request and returns its result. `meanwhile` runs once the server has the request,
    // so that it meets an exchange under way.
    const auto fetch = [&](const Response &response, const std::function<void()> &meanwhile = {}) {
        server.clearRequests();
        server.setAnswers([response](const auto &) { return response; });
        std::optional<HttpResult> result;
        http.send({.method = "GET", .url = server.baseUrl() + u"x?secret"_s}, &http, [&](auto &end) { result = end; });
        // The result must not come from within send itself.
        EXPECT_FALSE(result);
        if (meanwhile) {
            EXPECT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
            meanwhile();
        }
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        // The query holds "secret", so a fault that quoted the address would show it.
        EXPECT_FALSE(result->fault.value_or(QString()).contains(u"secret"));
        return *result;
    };

    EXPECT_EQ(fetch({.body = "fine"}).body, "fine");
    EXPECT_TRUE(fetch({.status = 500}).fault);
    EXPECT_TRUE(fetch({.status = 302, .headers = {{"Location", "/elsewhere"}}}).fault);
    // A single request shows that the redirect was not followed.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(fetch({.body = "cut off", .delivery = Response::Delivery::CutOff}).fault);
    // 33 << 20 is 34,603,008 bytes; a body that large must end in a fault though it is sent whole.
    EXPECT_TRUE(fetch({.body = QByteArray(qsizetype(33) << 20, 'x')}).fault);
    EXPECT_TRUE(fetch({.delivery = Response::Delivery::Never}, [&] { clock.advance(30s); }).fault);
    EXPECT_TRUE(fetch({.delivery = Response::Delivery::Never}, [&] { http.setEnabled(false); }).fault);
    // The client is still disabled from the line before, so this must fail without reaching the
    // server. Any fetch that needs the network has to come earlier.
    EXPECT_TRUE(fetch({}).fault);
    EXPECT_TRUE(server.requests().isEmpty());
}

/// Qt finds a refused connection on a thread of its own and tells of it on a later turn of the event loop. A give-up
/// that comes in between must not make Qt report the failure twice.
TEST(Http, AGiveUpThatOvertakesAFoundFailureEndsTheRequestOnce)
{
    // Listening and closing again yields a port number at which nothing listens, so connections
    // are refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(u"http://127.0.0.1:%1/"_s.arg(closed.serverPort()));
    closed.close();
    FakeClock clock(QDateTime::currentDateTime());
    NetworkHttpClient http(clock);

    const std::function<void()> giveUps[] = {[&] { clock.advance(30s); }, [&] { http.setEnabled(false); }};
    for (const auto &giveUp : giveUps) {
        // Whether the two overlap depends on the timing of threads, hence ten tries for each
        // give-up, 20 requests in all.
        for (int attempt = 0; attempt < 10; ++attempt) {
            int results = 0;
            // The attempt before may have left the client disabled.
            http.setEnabled(true);
            http.send({.method = "GET", .url = nowhere}, &http, [&](const HttpResult &result) {
                EXPECT_TRUE(result.fault);
                ++results;
            });
            QCoreApplication::processEvents();
            // Not the event loop: the failure has to wait, found and not yet told, while the give-up comes.
            QThread::msleep(50);
            giveUp();
            EXPECT_TRUE(waitUntil([&] { return results > 0; }));
            // Leaves time for a second report, which would raise the count to 2.
            runFor(100ms);
            EXPECT_EQ(results, 1);
        }
    }
}

TEST(Http, ARequestSentAtMostOnceHasAConnectionOfItsOwnAndSaysWhetherItMayHaveTakenEffect)
{
    using standin::Fault;
    const QTemporaryDir folder;
    standin::StandIn server(folder.path());
    FakeClock clock(QDateTime::currentDateTime());
    NetworkHttpClient http(clock);
    std::list<std::unique_ptr<Clock::Alarm>> paced;
    // The server's delays run on the same fake clock as the client's deadline, so both move with
    // clock.advance. The list keeps the alarms alive until the test ends.
    server.latency().setTimer([&](std::chrono::milliseconds delay, std::function<void()> call) {
        paced.push_back(clock.after(delay, std::move(call)));
    });
    server.setAnswers([](const auto &) { return standin::Response{.body = QByteArray(100, 'x')}; });

    // The flag is expected for an at-most-once request that was dropped or trickled. It stays
    // false after a success or a refusal, and for the trickled request that is not at most once.
    const struct {
        bool atMostOnce;
        Fault fault;
        bool mayHaveTakenEffect;
    } cases[] = {
        {true, Fault::None, false},    {true, Fault::Dropped, true},    {true, Fault::Trickled, true},
        {true, Fault::Refused, false}, {false, Fault::Trickled, false},
    };
    for (const auto &row : cases) {
        const bool atMostOnce = row.atMostOnce;
        const Fault fault = row.fault;
        SCOPED_TRACE(testing::Message() << "at most once " << atMostOnce << ", fault " << static_cast<int>(fault));
        // With no faults the opening GET succeeds and leaves a connection that the POST could
        // reuse.
        server.setFaults({});
        std::optional<HttpResult> opening;
        http.send({.method = "GET", .url = server.baseUrl()}, &http, [&](auto &end) { opening = end; });
        ASSERT_TRUE(waitUntil([&] { return opening.has_value(); }));

        int posts = 0;
        server.setFaults([&, fault](const standin::Request &request) {
            // An ordinary POST takes over the opening's connection; an at-most-once one must come
            // on a new one.
            EXPECT_EQ(request.reused, !atMostOnce);
            // Just the first POST meets the fault; a repeat would go through and be counted, which
            // the final check on `posts` would notice.
            return ++posts == 1 ? fault : Fault::None;
        });
        std::optional<HttpResult> result;
        const HttpRequest post{
            .method = "POST", .url = server.baseUrl(), .body = "effect", .atMostOnce = atMostOnce, .deadline = 1min};
        http.send(post, &http, [&](auto &end) { result = end; });
        // However often a byte comes, the deadline ends the exchange.
        for (int step = 0; step < 30 && !result; ++step) {
            // Time must not pass before the POST has arrived, or the deadline could end a request
            // that was never sent.
            ASSERT_TRUE(waitUntil([&] { return posts > 0 || result; }));
            runFor(10ms);
            // The deadline of one minute is reached after 12 steps of 5 s; the 30 steps allow 150
            // s.
            clock.advance(5s);
        }
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->fault.has_value(), fault != Fault::None);
        EXPECT_EQ(result->mayHaveTakenEffect, row.mayHaveTakenEffect);
        EXPECT_EQ(posts, 1);
    }
}
