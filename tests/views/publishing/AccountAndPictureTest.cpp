#include "support/EvernoteService.h"

using testing::EndsWith;

namespace {

constexpr char FINISHED[] = "Published 2 of 2 ritual results.\nPublishing to Evernote finished.";

/// A signed-in device on the month of its one ritual.
class PublishingInto : public testing::Test {
protected:
    PublishingInto()
    {
        device.addRitual(u"Run"_s, 0b10000010, u"Health"_s);
        device.mark(u"Run"_s, QDate(2026, 6, 1), u"GB.....G"_s);
        device.show(QDate(2026, 7, 1));
        window.tap(u"idRitual:Run"_s);
        service.grant(device);
    }

    std::string publish()
    {
        EvernoteService::upload(device);
        const QString log = EvernoteService::outcome(device);
        window.tap(u"idAlertCloseButton"_s);
        return log.toStdString();
    }

    // The device is built from the service and the window comes from the device, so this order of
    // members must stay.
    EvernoteService service;
    Device device{service.serving()};
    Window &window = device.window();
};

} // namespace

TEST_F(PublishingInto, TheNotebookOfTheAppsNameInAnyLetterCase)
{
    // The target is the index of the notebook that should take the notes. An exact "Solvane" wins
    // wherever it stands, as at index 1 between "solvane" and "SolVane". Without one the first
    // match in other letters is taken, as "SOLVANE" at index 0.
    const struct {
        QStringList names;
        int target;
    } accounts[] = {
        {{u"Recipes"_s, u"SOLVANE"_s}, 1},
        {{u"solvane"_s, u"Solvane"_s, u"SolVane"_s}, 1},
        {{u"SOLVANE"_s, u"solvane"_s}, 0},
    };
    for (const auto &[names, target] : accounts) {
        service.account().deleteNotebooks();
        // Forgets the notebook of the pass before, so that the search by name runs again.
        device->mobile.setPersistenceProperty(u"Solvane"_s, {});
        for (const QString &name : names)
            service.account().addNotebook(name);
        EXPECT_THAT(publish(), EndsWith(FINISHED)) << names.join(u' ');

        const QList<standin::Notebook> notebooks = service.account().notebooks();
        EXPECT_EQ(notebooks.size(), names.size()) << "no second notebook";
        const QList<standin::Note> notes = service.account().notes();
        ASSERT_EQ(notes.size(), 2);
        for (const standin::Note &note : notes)
            EXPECT_EQ(note.notebookGuid, notebooks.value(target).guid) << names.join(u' ');
    }
}

TEST_F(PublishingInto, ANotebookGuidLongerThanTheServicesIsNeitherKeptNorSent)
{
    // The stand-in's own guids are as long as the service allows.
    const QString tooLong = standin::newGuid() + u'0';
    service.account().addNotebook(u"Solvane"_s, tooLong);
    EXPECT_THAT(publish(), EndsWith("( The service's answer could not be read Error Code: 250 )"));
    EXPECT_EQ(device->mobile.getPersistenceProperty(u"Solvane"_s), u"null"_s);

    // One that a broken answer left behind is not used, and the notebook is looked for again.
    device->mobile.setPersistenceProperty(u"Solvane"_s, tooLong);
    service.account().deleteNotebooks();
    const QString right = service.account().addNotebook(u"Solvane"_s).guid;
    // Leaves only the second run's requests for the check below.
    service.server.clearRequests();
    EXPECT_THAT(publish(), EndsWith(FINISHED));
    EXPECT_EQ(device->mobile.getPersistenceProperty(u"Solvane"_s), right);
    for (const standin::Request &request : service.server.requests())
        EXPECT_FALSE(request.body.contains(tooLong.toUtf8())) << request.call.toStdString();
}

TEST_F(PublishingInto, APictureAsLargeAsThePanelIsShown)
{
    window.quick()->resize(960, 420);
    window.settle();
    const QRectF shown = window.bounds(u"idMonthSide"_s);
    // bounds() gives the panel as it lies in the window, height() its own size before scaling. If
    // the two were alike, the comparison below would not test a shrunken panel.
    ASSERT_LT(shown.height(), window.find(u"idMonthSide"_s)->height() - 20) << "The window does not shrink the panel";

    EXPECT_THAT(publish(), EndsWith(FINISHED));
    const QList<standin::Note> notes = service.account().notes();
    ASSERT_EQ(notes.size(), 2);
    const QString ritual = window.text(u"idGoalName"_s);
    const auto note = std::ranges::find_if(notes, [&](const auto &note) { return note.title.startsWith(ritual); });
    ASSERT_NE(note, notes.end()) << ritual;
    const QImage picture = QImage::fromData(note->pictures.value(0).body).convertToFormat(QImage::Format_RGB32);
    const QImage onScreen = window.grab().copy(shown.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
    ASSERT_LE(std::abs(picture.width() - onScreen.width()), 1);
    ASSERT_LE(std::abs(picture.height() - onScreen.height()), 1);

    // Both are drawn at the same scale, the one by painting and the other by filtering a texture.
    const QImage expected = onScreen.scaled(picture.size());
    qint64 difference = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            difference += std::abs(qGray(picture.pixel(x, y)) - qGray(expected.pixel(x, y)));
    }
    // The mean grey difference per pixel, on a scale to 255. A picture of 400 by 300 passes while
    // its sum stays below 1,440,000.
    EXPECT_LT(difference / (qint64(picture.width()) * picture.height()), 12);
}
