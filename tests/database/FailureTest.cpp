/*
 * Damages or blocks the database of a simulated device, one way per test, and checks what the app
 * keeps, stores and reports afterwards. Most tests follow one path: act through the device, stop
 * it, change the file from outside, start it again and compare. Failures inside an operation are
 * provoked by a trigger, and the state before and after must be equal. The last test checks a rule
 * the others lean on, that a table writes only within a transaction.
 */
#include "database/Schema.h"
#include "events/GoalLogEvent.h"
#include "support/Device.h"

#include <QDir>

namespace {

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DatabaseFailure, MissingTablesAreMadeAtTheNextOpening)
{
    Device device;
    device.stop();
    // The table goes while the app is stopped, so the next start has to make it again before the
    // mark can be stored. The restart below then shows that the pearl came from the file and not
    // from memory.
    device.sql(u"DROP TABLE goallogs"_s);
    device.start();
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, Pearl::Gold);
    device.restart();
    EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 1), u"G"_s);
}

TEST(DatabaseFailure, AnOperationThatFailsHalfwayLeavesNothingAndSaysSoOnce)
{
    const struct {
        const char *operation;
        // Put after BEFORE in the trigger. A WHEN clause lets the other ritual's rows through, so
        // the failure can strike when part of the work is already done.
        const char *failingStep;
        std::function<void(const Device &)> act;
    } cases[] = {
        {"tap", "INSERT ON goallogs WHEN new.goalname = 'Run'", [](auto &d) { d.mark(u"Run"_s, SUNDAY, u".G"_s); }},
        {"fill-up", "INSERT ON goallogs WHEN new.goalname = 'Read'",
         [](auto &d) { d.send(GoalLogEvent{.type = GoalLogEvent::NEWPEARLUP, .colnum = 7}); }},
        {"rename", "UPDATE ON goallogs", [](auto &d) { d.renameRitual(u"Run"_s, u"Jog"_s); }},
        {"delete", "DELETE ON goallogs", [](auto &d) { d.deleteRitual(u"Run"_s); }},
        {"category", "INSERT ON categories", [](auto &d) { d.addCategory(u"Art"_s); }},
        {"first day", "UPDATE ON goallogs WHEN new.goalname = 'Read'",
         [](auto &d) { d.setFirstDay(FirstDay::Monday); }},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.operation);
        Device device;
        device.addRitual(u"Run"_s);
        device.addRitual(u"Read"_s);
        device.mark(u"Run"_s, SUNDAY, u"G"_s);
        device.mark(u"Read"_s, SUNDAY, u"BG"_s);
        // Joins what the file holds with what the app shows, so an operation that is undone in
        // only one of the two still makes the lists differ.
        const auto state = [&] {
            return device.sql(u"SELECT * FROM goallogs"_s) + device.sql(u"SELECT * FROM goals"_s) + device.rows() +
                   device.categories() + QStringList{device.pearls(u"Run"_s, SUNDAY)};
        };
        const QStringList before = state();

        // RAISE(FAIL) stops the statement but keeps the changes made so far and leaves the
        // transaction open. The old state comes back only if the app itself rolls back.
        device.sql(u"CREATE TRIGGER full BEFORE %1 BEGIN SELECT RAISE(FAIL, 'disk full'); END"_s.arg(each.failingStep));
        each.act(device);
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(device.errorLog().contains(u"disk full"));
        EXPECT_TRUE(device->mobile.alerts.text().contains(u"could not be saved"));
        // Closing the alert would bring up a second one if the failure had been reported twice.
        device->mobile.alerts.answer(false);
        EXPECT_FALSE(device->mobile.alerts.showing());
    }
}

TEST(DatabaseFailure, ADamagedFileIsNamedAndLeftAsItIs)
{
    constexpr int PAGE = 4096;
    // Offset 0 overwrites the first page, which holds SQLite's header. 3 * 4096 = 12288 is the
    // start of the fourth page, which leaves the header whole.
    for (const int offset : {0, 3 * PAGE}) {
        Device device;
        device.stop();
        const QString path = device.path(Schema::FILE_NAME);
        QFile file(path);
        // ReadWrite keeps the rest of the file, where WriteOnly would cut it to nothing.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(offset));
        file.write(QByteArray(PAGE, 'x'));
        file.close();
        const QByteArray damaged = contentsOf(path);

        // Damage beyond the first page is found by the check, which runs beside the app, and which the first
        // write waits for.
        bool failed = false;
        // A launch returns its refusal, so no value means that the file was opened and the damage
        // is still to be found.
        if (!device.launch()) {
            QObject::connect(&device->instances.database, &DatabaseHelper::failed, [&failed] { failed = true; });
            device.clock->advance(200ms);
            device.addRitual(u"Run"_s);
            EXPECT_TRUE(failed);
        }
        EXPECT_TRUE(device->instances.database.failure().value_or(QString()).contains(path));
        device.stop();
        // Compared after the stop, so that a write made while closing would be noticed too.
        EXPECT_EQ(contentsOf(path), damaged);
    }
}

TEST(DatabaseFailure, AFileThatLeadsOutOfTheDataFolderIsNotOpened)
{
    Device device;
    device.addRitual(u"Run"_s);
    device.stop();
    const QTemporaryDir elsewhere;
    const QString moved = elsewhere.filePath(Schema::FILE_NAME);
    ASSERT_TRUE(QFile::rename(device.path(Schema::FILE_NAME), moved));
    // The name in the data folder is now a link, while the file itself lies in the other folder.
    ASSERT_TRUE(QFile::link(moved, device.path(Schema::FILE_NAME)));
    const QByteArray before = contentsOf(moved);

    EXPECT_TRUE(device.launch().value_or(QString()).contains(u"leads out of the data folder"));
    device.stop();
    EXPECT_EQ(contentsOf(moved), before);
    // A journal or log left beside the file would show up here as a second entry.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{Schema::FILE_NAME});
}

TEST(DatabaseFailure, AFileWithoutTheIndexesGetsThemAndKeepsItsPearls)
{
    Device device;
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, u"GB"_s);
    device.stop();
    // SQLite's own indexes for UNIQUE columns begin with sqlite_autoindex_ and cannot be dropped,
    // so the pattern has to leave them out.
    const QString indexes = u"SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'goallogs_%'"_s;
    for (const QString &index : device.sql(indexes))
        device.sql(u"DROP INDEX "_s + index);
    const QStringList tables = device.sql(u"SELECT sql FROM sqlite_master WHERE type = 'table'"_s);

    device.start();
    EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 2), u"GB"_s);
    device.mark(u"Run"_s, SUNDAY.addDays(2), Pearl::Gold);
    device.restart();
    EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 3), u"GBG"_s);
    EXPECT_EQ(device.sql(indexes).size(), 4);
    // The same CREATE statements as before mean that the indexes were added without making the
    // tables anew in another form.
    EXPECT_EQ(device.sql(u"SELECT sql FROM sqlite_master WHERE type = 'table'"_s), tables);
}

TEST(DatabaseFailureDeathTest, ATableThatWritesOutsideATransactionIsCaught)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "Only a build with assertions checks it.";
#endif
    // The app has threads of its own, so the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Device device;
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, u"G"_s);
    const GoalVO ritual = device.ritual(u"Run"_s);
    // Each operation of a table runs within its caller's transaction, or it would be stored even when that is undone.
    EXPECT_DEATH(device.tables().logs.deleteGoalLogs(ritual), "no transaction");
    // The death above happened in a child process, so the log is still there to be deleted here.
    // Deleting marks the row with 3 and does not remove it.
    device.tables().sqlConnection.transaction([&] { device.tables().logs.deleteGoalLogs(ritual); });
    EXPECT_THAT(device.sql(u"SELECT onserver FROM goallogs WHERE goalname = 'Run'"_s), testing::ElementsAre(u"3"_s));
}
