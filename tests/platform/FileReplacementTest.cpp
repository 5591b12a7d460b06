#include "platform/AccountFiles.h"
#include "platform/NotificationSchedule.h"
#include "platform/StorageFolders.h"
#include "platform/SystemdUserTimers.h"
#include "support/FakeClock.h"
#include "support/Files.h"
#include "support/SmallDisk.h"
#include "support/SyncCount.h"
#include "utils/StaticAppUtils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A file that the program replaces, as it was, and how the program replaces it.
struct Replaced {
    const char *name;
    QString file;
    QByteArray before;
    /// A piece of the new file, which is there only if it was written whole.
    QByteArray after;
    /// Replaces the file in a data folder; whether the program says that it did.
    std::function<bool(const QString &folder)> replace;
};

/// Whether a store saved without telling of a failure.
bool saved(SettingsStore &store, const std::function<void()> &save)
{
    bool failed = false;
    QObject::connect(&store, &SettingsStore::notSaved, [&] { failed = true; });
    save();
    return !failed;
}

FakeClock aClock()
{
    return FakeClock({QDate(2026, 7, 1), QTime(12, 0)});
}

const Replaced REPLACED[] = {
    {"the settings", u"settings.ini"_s, "[General]\nweek=42\n", "pearltype=3",
     [](const QString &folder) {
         FileSettingsStore store(folder + u"/settings.ini"_s);
         return saved(store, [&] { store.saveValue(u"pearltype"_s, 3); });
     }},
    {"the index of the accounts", u"accounts.json"_s, R"({"files": {}, "open": "tovira_1.0.db"})", "ada",
     [](const QString &folder) {
         AccountFiles accounts(folder + u"/accounts.json"_s,
                               std::make_shared<FileSettingsStore>(folder + u"/settings.ini"_s));
         return saved(accounts, [&] { accounts.setValue(u"uniqueid"_s, u"ada"_s); });
     }},
    {"the reminder's schedule", u"notifications.ini"_s, "[daily]\ntime=09:00:00\nfirstDay=2026-07-01\n", "21:30",
     [](const QString &folder) {
         FakeClock clock = aClock();
         NotificationSchedule schedule(clock, folder + u"/notifications.ini"_s, [](auto &&...) {});
         return schedule.put(u"daily"_s, {.firstDay = clock.now().date(), .time = QTime(21, 30)});
     }},
    {"a unit file of the reminder", u"units/solvane-daily.timer"_s, "[Timer]\nOnCalendar=*-*-* 09:00:00\n", "21:30",
     [](const QString &folder) {
         return !SystemdUserTimers(folder + u"/units"_s).daily(u"solvane-daily"_s, QTime(21, 30), {u"solvane"_s});
     }},
    {"the error log of the run before", u"tmp/errorlog.txt"_s, "[Tue Jun 30 12:00:00 2026] An old fault\n",
     "A new fault",
     [](const QString &folder) {
         const StorageFolders folders(folder);
         return StaticAppUtils(folders, aClock()).errorLogs(u"A new fault"_s);
     }},
};

void writeAsBefore(const Replaced &replaced, const QString &folder)
{
    ASSERT_TRUE(QDir(folder).mkpath(QFileInfo(replaced.file).path()));
    writeFile(folder + u'/' + replaced.file, replaced.before);
}

/// Either the file stayed as it was and the program knows that it failed, or it was replaced whole; and no copy of
/// it stays behind.
void expectWholeOrAsBefore(const Replaced &replaced, const QString &folder, bool saidReplaced)
{
    const QFileInfo file(folder + u'/' + replaced.file);
    const QByteArray now = contentsOf(file.filePath());
    if (now == replaced.before) {
        EXPECT_FALSE(saidReplaced);
    } else {
        EXPECT_TRUE(now.contains(replaced.after)) << now.toStdString();
        EXPECT_TRUE(saidReplaced);
    }
    EXPECT_EQ(file.dir().entryList({file.fileName() + u"?*"_s}, QDir::Files), QStringList())
        << "A copy was left behind";
}

} // namespace

// On a full disk a write fails at its flush, after QSaveFile has taken it. A page of room lets QSettings take its
// lock, and then fail at the file itself.
TEST(FileReplacement, AFullDiskLeavesEachFileWholeOrAsItWasAndIsNoticed)
{
    for (const Replaced &replaced : REPLACED) {
        for (const int pagesLeft : {0, 1}) {
            SCOPED_TRACE(testing::Message() << replaced.name << ", pages left: " << pagesLeft);
            const SmallDisk disk;
            if (!disk.mounted())
                GTEST_SKIP() << "A small file system of its own takes root to mount";
            writeAsBefore(replaced, disk.path());
            disk.fill(pagesLeft);
            expectWholeOrAsBefore(replaced, disk.path(), replaced.replace(disk.path()));
        }
    }
}

// What the device does not confirm may be lost at a power cut, so it must not take the old file's place.
TEST(FileReplacement, ASyncThatFailsLeavesEachFileAsItWasAndIsNoticed)
{
    for (const Replaced &replaced : REPLACED) {
        SCOPED_TRACE(replaced.name);
        const QTemporaryDir folder;
        writeAsBefore(replaced, folder.path());
        const bool saidReplaced = [&] {
            const SyncCount::Refused refused;
            return replaced.replace(folder.path());
        }();
        EXPECT_EQ(contentsOf(folder.filePath(replaced.file)), replaced.before);
        expectWholeOrAsBefore(replaced, folder.path(), saidReplaced);
    }
}
