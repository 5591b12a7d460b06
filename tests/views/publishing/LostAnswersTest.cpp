#include "standins/Latency.h"
#include "support/EvernoteService.h"

using standin::Fault;
using standin::Request;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr char NOTE_LOST[] = "The connection closed before the server answered, so \"Run (June 2026)\" may have been "
                             "published. Please look in Evernote before publishing it again.";
constexpr char NOTEBOOK_LOST[] = "The connection closed before the server answered, so the notebook \"Solvane\" may "
                                 "have been made. Publishing again will use it.";
constexpr char NOTE_LATE[] = "The server did not answer in time, so \"Run (June 2026)\" may have been published.";
constexpr char FINISHED[] = "Publishing to Evernote finished.";

/// Devices that publish into one account, each the month of a ritual of its own: its note and Awesomeness's.
class OneAccount {
public:
    // The list holds pointers, so the returned reference stays valid as more devices are added.
    // The ritual given here is open when the run starts, so its note is the first to be made.
    Device &addDevice(const QString &ritual, DeviceOptions options = {})
    {
        auto &device = *_devices.emplace_back(std::make_unique<Device>(service.serving(std::move(options))));
        device.addRitual(ritual, 0b10000010, u"Health"_s);
        device.show(QDate(2026, 7, 1));
        device.window().tap(u"idRitual:"_s + ritual);
        service.grant(device);
        return device;
    }

    /// Each request takes as long as on a phone network, so that two devices' requests interleave. The same delays
    /// at every run, so that a failure comes again.
    void slowDown() { service.server.latency().setDelays(100ms, 300ms, 7); }

    /// The stand-in's delays, and the pace of an answer that trickles, go by the devices' clock.
    void driveBy(const std::shared_ptr<FakeClock> &clock)
    {
        // The lambda shares the clock and the alarms are kept, so a delayed call waits until a
        // test advances that clock.
        service.server.latency().setTimer([this, clock](std::chrono::milliseconds delay, std::function<void()> call) {
            _paced.push_back(clock->after(delay, std::move(call)));
        });
    }

    // Request bodies carry this token, which lets a fault pick out one device. It is there once
    // addDevice() has signed the device in.
    [[nodiscard]] static QByteArray tokenOf(const Device &device)
    {
        return device.keyring->secrets.value(u"evernote"_s).toUtf8();
    }

    [[nodiscard]] QStringList titles()
    {
        QStringList titles;
        for (const standin::Note &note : service.account().notes())
            titles.append(note.title);
        // Two devices' notes arrive in no fixed order.
        titles.sort();
        return titles;
    }

    EvernoteService service;

private:
    // The devices go before the stand-in.
    std::list<std::unique_ptr<Device>> _devices;
    // Declared last and so destroyed first: these alarms do not outlive the devices or the
    // service.
    std::list<std::unique_ptr<Clock::Alarm>> _paced;
};

} // namespace

TEST(LostAnswer, ACallThatMakesSomethingGoesOutOnceAndMayHaveTakenEffect)
{
    // The titles are those in the account after the first run. A lost createNotebook ends it
    // before any note; a lost createNote leaves the one note whose answer never came.
    const struct {
        QString call;
        const char *said;
        QStringList titles;
    } cases[] = {
        {u"createNotebook"_s, NOTEBOOK_LOST, {}},
        {u"createNote"_s, NOTE_LOST, {u"Run (June 2026)"_s}},
    };
    for (const bool slow : {false, true}) {
        for (const auto &[lostCall, said, titles] : cases) {
            const QString call = lostCall;
            SCOPED_TRACE(call.toStdString() + (slow ? " slowly" : ""));
            OneAccount test;
            if (slow)
                test.slowDown();
            Device &device = test.addDevice(u"Run"_s);
            int arrivals = 0;
            // Only the first arrival is dropped, so the same call passes in the second run. A
            // resend by the device would raise the count to 2.
            test.service.server.setFaults([&, call](const Request &request) {
                return request.call == call && ++arrivals == 1 ? Fault::Dropped : Fault::None;
            });
            EvernoteService::upload(device);
            EXPECT_THAT(EvernoteService::outcome(device).toStdString(), HasSubstr(said));
            EXPECT_EQ(arrivals, 1);
            EXPECT_EQ(test.service.account().notebooks().size(), 1);
            EXPECT_EQ(test.titles(), titles);

            // The notebook that was made after all is found, and made no second time.
            device.window().tap(u"idAlertCloseButton"_s);
            EvernoteService::upload(device);
            EXPECT_THAT(EvernoteService::outcome(device).toStdString(), EndsWith(FINISHED));
            EXPECT_EQ(test.service.account().notebooks().size(), 1);
        }
    }
}

TEST(LostAnswer, TwoDevicesAtOnceMakeEachNoteOnceOnAConnectionOfItsOwn)
{
    OneAccount test;
    test.slowDown();
    // With the notebook in place neither device has to make one, so the requests counted below are
    // for notes alone.
    test.service.account().addNotebook(u"Solvane"_s);
    Device &first = test.addDevice(u"Run"_s);
    Device &second = test.addDevice(u"Swim"_s);
    bool dropped = false;
    QList<Request> makers;
    test.service.server.setFaults([&](const Request &request) {
        if (!request.call.startsWith(u"create"))
            return Fault::None;
        // Recorded before it may be dropped, so the three makers are the lost Run, Swim and the
        // second device's Awesomeness. The first device's run ends with its lost note.
        makers.append(request);
        const bool drop = !dropped && request.body.contains(OneAccount::tokenOf(first));
        dropped = dropped || drop;
        return drop ? Fault::Dropped : Fault::None;
    });
    EvernoteService::upload(first);
    EvernoteService::upload(second);

    EXPECT_THAT(EvernoteService::outcome(first).toStdString(), HasSubstr(NOTE_LOST));
    EXPECT_THAT(EvernoteService::outcome(second).toStdString(), EndsWith(FINISHED));
    EXPECT_EQ(test.titles(), (QStringList{u"Awesomeness (June 2026)"_s, u"Run (June 2026)"_s, u"Swim (June 2026)"_s}));
    EXPECT_EQ(makers.size(), 3);
    for (const Request &request : makers)
        EXPECT_FALSE(request.reused) << request.call.toStdString();
}

TEST(LostAnswer, AnAnswerThatTricklesEndsAtTheDeadlineOfItsCall)
{
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "beside a second device, slowly" : "alone");
        OneAccount test;
        // Two devices that both made it would be refused one of them.
        test.service.account().addNotebook(u"Solvane"_s);
        DeviceOptions options;
        // The devices and the server's delays share one clock, which the loop below moves on.
        options.clock = std::make_shared<FakeClock>(options.now);
        test.driveBy(options.clock);
        Device &device = test.addDevice(u"Run"_s, options);
        Device *other = together ? &test.addDevice(u"Swim"_s, options) : nullptr;
        if (together)
            test.slowDown();
        test.service.server.setFaults([&](const Request &request) {
            const bool trickles = request.call == u"createNote" && request.body.contains(OneAccount::tokenOf(device));
            return trickles ? Fault::Trickled : Fault::None;
        });

        EvernoteService::upload(device);
        if (other)
            EvernoteService::upload(*other);
        // Each step brings a byte or more, so that the device never waits for as long as it bears silence.
        const auto ended = [](const Device &publisher) {
            return publisher.window().property(u"idPublish"_s, "enabled").toBool();
        };
        // At most 60 steps of 5 s on the fake clock, each with 20 ms of real time for the events,
        // so about 1.2 s in all. Reaching the limit is no failure by itself; the log decides.
        for (auto waited = 0s; waited < 5min && !(ended(device) && (!other || ended(*other))); waited += 5s) {
            options.clock->advance(5s);
            runFor(20ms);
        }
        EXPECT_THAT(EvernoteService::outcome(device).toStdString(), HasSubstr(NOTE_LATE));
        if (other) {
            EXPECT_THAT(EvernoteService::outcome(*other).toStdString(), EndsWith(FINISHED));
        }
        // The note was made although its answer never came to an end, and the device must not have
        // sent it again.
        EXPECT_EQ(test.titles().count(u"Run (June 2026)"_s), 1);
    }
}
