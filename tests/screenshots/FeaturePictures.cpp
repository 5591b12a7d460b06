/*
 * Drives the app through the screens to be pictured, on a phone and on a tablet, and passes each
 * to a helper that crops, scales and writes it. Without SOLVANE_FEATURES the walk and the grabs
 * still run, but no picture is written.
 */
#include "screenshots/Scene.h"
#include "standins/StandIn.h"
#include "support/SampleData.h"
#include "support/Topics.h"

#include <QDir>

// The pictures of the help pages and the feature lists. `scripts/screenshots --features` renews them.

namespace {

constexpr int JPEG_QUALITY = 85;

void save(const Device &device, const QString &stem)
{
    const bool large = device->app.tabletMode;
    // Takes the pointer off the window, so that the last tap leaves no hover effect in the
    // picture.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(device.window().quick(), &leave);
    QImage picture = device.window().grab();
    // A whole phone would be too small to read, so its picture is the square at the top.
    if (!large)
        picture = picture.copy(0, 0, picture.width(), picture.width());

    const QString folder = qEnvironmentVariable("SOLVANE_FEATURES");
    for (const int density : folder.isEmpty() ? QList<int>() : QList{160, 240, 320}) {
        const QString name = u"%1-%2-%3.jpg"_s.arg(stem, large ? u"large"_s : u"small"_s).arg(density);
        // Density 160 is the base: a phone picture is 250 wide there and 250 * 240 / 160 = 375 at
        // 240. Multiplying first matters, since 240 / 160 alone would be cut to 1 in whole
        // numbers.
        const QImage scaled = picture.scaledToWidth((large ? 600 : 250) * density / 160, Qt::SmoothTransformation);
        EXPECT_TRUE(scaled.save(QDir(folder).filePath(name), nullptr, JPEG_QUALITY));
    }
}

} // namespace

TEST(Features, Pictures)
{
    for (const DeviceFacts &facts : {DeviceFacts::phone(), DeviceFacts::tablet()}) {
        Device device({.facts = facts, .window = true, .now = QDateTime(QDate(2026, 6, 25), QTime(18, 30))});
        addSampleData(device);
        device.clock->advance(1s);
        Window &window = device.window();
        // The date set above is a Thursday, which the pearl names rely on. Morning run stands
        // twice to get a second tap on the same pearl.
        for (const QString &ritual : {u"Morning run"_s, u"Morning run"_s, u"Drink water"_s, u"Stretch"_s})
            window.tap(u"idPearl:%1, Thursday"_s.arg(ritual));
        device.clock->advance(10s);
        save(device, u"svoverview2"_s);

        window.tap(u"idRitual:Morning run"_s);
        save(device, u"svoverview3"_s);
        window.tap(u"idHome"_s);

        window.tap(u"idCommitmentMode"_s);
        device.clock->advance(10s);
        save(device, u"svoverview4"_s);
        // Leaves the mode again, so that the pictures after it show the usual state.
        window.tap(u"idCommitmentMode"_s);

        window.tap(u"idSettingsButton"_s);
        window.tap(u"idRow:Morning run"_s);
        save(device, u"svoverview1"_s);
        window.tap(u"cancelButton"_s);
        window.tap(u"idHome"_s);

        openSettings(device, u"icon"_s);
        save(device, u"svoverview5"_s);
    }
}

TEST(Features, DailyEmails)
{
    const QTemporaryDir folder;
    // Declared after its folder and before the device, so it is destroyed after the device and
    // before the folder goes.
    const standin::StandIn server(folder.path());
    Device device({.facts = DeviceFacts::phone(), .window = true, .baseUrl = server.baseUrl()});
    device.signUp();
    openSettings(device, u"email"_s);
    device.window().tap(u"idEnableEmailNotifications"_s);
    device.settle();
    device.window().tap(u"idSendEmailVerify"_s);
    save(device, u"featureemail"_s);
}
