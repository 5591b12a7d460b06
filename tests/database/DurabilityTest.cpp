#include "database/Schema.h"
#include "support/Device.h"
#include "support/Sql.h"
#include "support/SyncCount.h"

// A durable commit needs one sync of the log that it is appended to, and the first one a sync of the folder that
// the log was made in; the journal that it replaced cost five.
TEST(Durability, ATapSyncsNoMoreThanItsCommitNeeds)
{
    Device device;
    device.addRitual(u"Run"_s);
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE(day);
        const int before = SyncCount::total();
        device.mark(u"Run"_s, SUNDAY.addDays(day), Pearl::Gold);
        EXPECT_LE(SyncCount::total() - before, 2);
    }
    EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 4), u"GGGG"_s);
}

// A copy of the folder made while the program is closed is a whole backup, even of the database file alone, and a
// file of an earlier version, with the journal of its time, keeps its pearls.
TEST(Durability, AClosedProgramLeavesEverythingInTheDatabaseFile)
{
    Device device;
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, Pearl::Gold);
    EXPECT_EQ(device.sql(u"PRAGMA journal_mode"_s), QStringList{u"wal"_s});
    device.stop();
    EXPECT_EQ(device.sql(u"PRAGMA journal_mode = DELETE"_s), QStringList{u"delete"_s});

    device.start();
    EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 1), u"G"_s);
    device.mark(u"Run"_s, SUNDAY.addDays(1), Pearl::Blue);
    EXPECT_TRUE(QFile::exists(device.path(Schema::FILE_NAME + u"-wal"_s)));
    device.stop();
    EXPECT_THAT(QDir(device.path()).entryList({u"tovira*"_s}, QDir::Files),
                testing::ElementsAre(QString(Schema::FILE_NAME)));

    const QTemporaryDir backup;
    ASSERT_TRUE(QFile::copy(device.path(Schema::FILE_NAME), backup.filePath(Schema::FILE_NAME)));
    EXPECT_EQ(runSql(backup.filePath(Schema::FILE_NAME), u"SELECT value FROM goallogs WHERE goalname = 'Run'"_s),
              QStringList{QString::number(
                  WeekValue().with(1, Pearl::Gold, FirstDay::Sunday).with(2, Pearl::Blue, FirstDay::Sunday).bits())});
}
