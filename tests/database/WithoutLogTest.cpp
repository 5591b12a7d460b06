#include "database/Schema.h"
#include "support/Device.h"
#include "support/Files.h"
#include "support/FuseFolder.h"

// Where the folder cannot hold the log's index, every change goes through the rollback journal, and a commit waits
// for the journal's removal too. A file that was in the log's mode elsewhere is moved back to the journal.
TEST(Durability, WhereNoLogCanBeKeptTheJournalKeepsEveryPearl)
{
    const struct {
        const char *file;
        std::function<void(Device &)> make;
    } cases[] = {
        {"new", [](Device &device) { ASSERT_TRUE(QFile::remove(device.path(Schema::FILE_NAME))); }},
        {"of an earlier version, with the journal of its time",
         [](Device &device) { device.sql(u"PRAGMA journal_mode = DELETE"_s); }},
        {"in the log's mode, as a clean close leaves it", [](Device &) {}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.file);
        Device device;
        device.addRitual(u"Run"_s);
        device.mark(u"Run"_s, SUNDAY, u"G"_s);
        device.stop();
        each.make(device);
        const QString path = device.path(Schema::FILE_NAME);
        // Read after the case has prepared the file. It is false just for "new", where Run went
        // with the file and must not show up again.
        const bool keptRun = QFile::exists(path);
        const FuseFolder folder(device.path());
        if (folder.unavailable())
            GTEST_SKIP() << folder.unavailable()->toStdString();

        device.start();
        device.addRitual(u"Read"_s);
        device.mark(u"Read"_s, SUNDAY, u"GB"_s);
        const auto pragma = [&](const QString &name) {
            // SQLite keeps synchronous per connection, so it has to be asked on the device's own
            // connection.
            return device.tables().sqlConnection.select(u"PRAGMA "_s + name, {},
                                                        [](const auto &row) { return row.value(0).toString(); });
        };
        EXPECT_EQ(pragma(u"journal_mode"_s), QStringList{u"delete"_s});
        EXPECT_EQ(pragma(u"synchronous"_s), QStringList{u"3"_s}); // EXTRA
        device.restart();
        EXPECT_EQ(device.pearls(u"Read"_s, SUNDAY, 2), u"GB"_s);
        EXPECT_EQ(device.rows().contains(u"Run"_s), keptRun);
        if (keptRun) {
            EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 1), u"G"_s);
        }
        device.stop();
        // For a trace that is too short, mid gives an empty list, so this fails without reading
        // past the end.
        EXPECT_EQ(traceOf(path).mid(1, 1), QStringList{u"0101"_s});
        EXPECT_EQ(traceOf(path).size(), 3) << "Something is left beside the file";
    }
}
