/*
 * Lays a prepared file where the app expects its database, launches the app and checks whether it
 * opens the file or refuses it. A file is built from lists of SQL statements or from raw bytes,
 * over a connection that is closed before the launch. A refused file must come out unchanged and
 * the refusal must name the object that did not fit, while an accepted one must take new pearls
 * and keep them over a restart. The last test instead copies a file in the middle of a
 * transaction, together with its journal.
 */
#include "database/Schema.h"
#include "support/Device.h"
#include "support/Files.h"

#include <QSqlError>

namespace {

// The tables of the first version, as every later one still makes them.
const QStringList FIRST{
    u"CREATE TABLE goals (dbkey TEXT UNIQUE, name TEXT, shortname TEXT, description TEXT, reason TEXT, "
    "categorykey TEXT, categoryname TEXT, numperweek INTEGER NOT NULL, dowtarget INTEGER, deactive INTEGER, "
    "myorder INTEGER, onserver INTEGER)"_s,
    u"CREATE TABLE goallogs (dbkey TEXT UNIQUE, goalkey TEXT, goalname TEXT, value INTEGER, week INTEGER, "
    "onserver INTEGER)"_s,
    u"CREATE TABLE categories (dbkey TEXT UNIQUE, name TEXT, description TEXT, myorder INTEGER, onserver INTEGER)"_s,
    u"CREATE TABLE comments (dbkey TEXT UNIQUE, comment TEXT, week INTEGER, dow INTEGER, onserver INTEGER)"_s,
    u"CREATE TABLE user (dbkey TEXT UNIQUE, lastsync TEXT, username TEXT, passhash TEXT, email TEXT, texting TEXT, "
    "emailnotifications INTEGER, textnotifications INTEGER, verifiedemail TEXT, providername TEXT, "
    "timezone INTEGER, joined TEXT)"_s,
};
// The last two are partial indexes, which SQLite uses only for a query whose own condition implies
// theirs. IS NOT 3 also takes in rows whose onserver is NULL, which <> 3 would leave out.
const QStringList INDEXES{
    u"CREATE INDEX goallogs_week ON goallogs (week)"_s,
    u"CREATE INDEX goallogs_goalkey ON goallogs (goalkey)"_s,
    u"CREATE INDEX goallogs_unsent ON goallogs (onserver) WHERE onserver IN (1, 2)"_s,
    u"CREATE INDEX goallogs_layout ON goallogs (value) WHERE onserver IS NOT 3"_s,
};
// The server's copy, first keyed by ritual and read by week through an index of its own.
const QStringList COPY_BY_RITUAL{
    u"CREATE TABLE serverlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, dbkey TEXT, goalname TEXT, "
    "value INTEGER, PRIMARY KEY (goalkey, week))"_s,
    u"CREATE INDEX serverlogs_week ON serverlogs (week)"_s,
};
// What went up, before it kept the days that an upload changed, and before the retired keys.
const QStringList SENT_BEFORE_DAYS{
    u"CREATE TABLE serverlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, dbkey TEXT, goalname TEXT, "
    "value INTEGER, PRIMARY KEY (week, goalkey)) WITHOUT ROWID"_s,
    u"CREATE TABLE sentlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, value INTEGER, "
    "PRIMARY KEY (goalkey, week)) WITHOUT ROWID"_s,
};

/// Makes the file with these statements, without waiting for the disk, since only what the app does must last.
void make(const QString &path, const QStringList &statements)
{
    // This setting belongs to the connection and not to the file, so it has to run first, and on
    // the same connection as the rest.
    QStringList all{u"PRAGMA synchronous = OFF"_s};
    all.append(statements);
    // A connection of its own name does not replace the default one. The block below ends the
    // database and query objects before removeDatabase, which otherwise warns that the connection
    // is still in use.
    const QString connection = u"making"_s;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString &statement : all)
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

// Each case replaces the device's file and launches on it. Accepted files differ in age or
// completeness: FIRST.mid(0, 2), for example, holds only goals and goallogs, and the launch has to
// cope with the tables that are missing. Refused files each hold at least one foreign object, or
// one of our names with another definition, or are no database at all.
TEST(DatabaseFile, OnlyAFileWhoseEveryObjectIsOursIsOpenedAndAnyOtherIsLeftAsItWas)
{
    // ALTER TABLE appends the new column to the stored text of the table, so the sentlogs case has
    // a definition that no single CREATE statement here would give. The view case keeps only
    // goals, which leaves the name goallogs free for the view.
    const struct {
        const char *file;
        QStringList statements;
        // Null means that the file must be opened. Otherwise the launch must be refused with a
        // message that contains this text.
        const char *refusal = nullptr;
        // Written as the whole file before the statements run. With neither bytes nor statements
        // the file has no content, which SQLite takes for a database without tables.
        QByteArray bytes;
    } cases[] = {
        {"ours, of the first version", FIRST},
        {"ours, with the indexes", FIRST + INDEXES},
        {"ours, with the server's copy keyed by ritual", FIRST + INDEXES + COPY_BY_RITUAL},
        {"ours, with what went up but not its days", FIRST + INDEXES + SENT_BEFORE_DAYS},
        {"ours, with what went up, given its days later",
         FIRST + COPY_BY_RITUAL +
             QStringList{u"CREATE TABLE sentlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, value INTEGER, "
                         "PRIMARY KEY (goalkey, week))"_s,
                         u"ALTER TABLE sentlogs ADD COLUMN earlier INTEGER NOT NULL DEFAULT 0"_s,
                         u"ALTER TABLE sentlogs ADD COLUMN until INTEGER"_s}},
        {"ours, cut short while its tables were made", FIRST.mid(0, 2)},
        {"empty", {}},
        {"not a database", {}, "file is not a database", "This is not a database, and stays as it is."},
        {"another program's", {u"CREATE TABLE notes (body TEXT)"_s}, "its table notes is not this program's"},
        {"another program's, in the log's mode",
         {u"PRAGMA journal_mode = WAL"_s, u"CREATE TABLE notes (body TEXT)"_s},
         "its table notes is not this program's"},
        {"another program's, with one of our names",
         {u"CREATE TABLE goals (id INTEGER PRIMARY KEY, title TEXT)"_s},
         "its table goals is not this program's"},
        {"ours beside another table", FIRST + QStringList{u"CREATE TABLE notes (body TEXT)"_s},
         "its table notes is not this program's"},
        {"ours with a view in place of a table",
         FIRST.mid(0, 1) + QStringList{u"CREATE VIEW goallogs AS SELECT name FROM goals"_s},
         "its view goallogs is not this program's"},
        {"ours with a trigger",
         FIRST + QStringList{u"CREATE TRIGGER tidy AFTER INSERT ON goallogs BEGIN DELETE FROM comments; END"_s},
         "its trigger tidy is not this program's"},
        {"ours with another column", FIRST + QStringList{u"ALTER TABLE goals ADD COLUMN colour TEXT"_s},
         "its table goals is not this program's"},
        {"ours with another index", FIRST + QStringList{u"CREATE INDEX goals_name ON goals (name)"_s},
         "its index goals_name is not this program's"},
        {"ours with another index under one of our names",
         FIRST + QStringList{u"CREATE INDEX goallogs_week ON goallogs (week, value)"_s},
         "its index goallogs_week is not this program's"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.file);
        Device device;
        device.stop();
        const QString path = device.path(Schema::FILE_NAME);
        // The device made a database of its own when it was constructed, and the case must not be
        // built on top of that.
        ASSERT_TRUE(QFile::remove(path));
        writeFile(path, each.bytes);
        if (!each.statements.isEmpty())
            make(path, each.statements);
        QFile file(path);
        // An old, fixed time makes a later write visible, since it would give the file a new one.
        // It is set after the statements, which would themselves change it, and needs the file to
        // be open.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0)), QFileDevice::FileModificationTime));
        file.close();
        const QStringList before = traceOf(path);

        const auto refusal = device.launch();
        if (each.refusal) {
            // A launch without refusal gives an empty string here, which contains none of the
            // expected texts, so a file opened by mistake fails the case.
            EXPECT_THAT(refusal.value_or(QString()).toStdString(), testing::HasSubstr(each.refusal));
            // The comparison waits for the stop, so it covers what the app does while closing as
            // well.
            device.stop();
            EXPECT_EQ(traceOf(path), before);
            continue;
        }
        // The steps below need an open database, so the test ends here if a file of ours is
        // refused.
        ASSERT_EQ(refusal, std::nullopt);
        // Gives work that goes on after the opening its time, before the first edit.
        device.clock->advance(200ms);
        device.settle();
        device.addRitual(u"Read"_s);
        device.mark(u"Read"_s, SUNDAY, u"GB"_s);
        device.restart();
        // Storing these pearls takes both goals and goallogs, so for the empty file this also
        // shows that the missing tables were made.
        EXPECT_EQ(device.pearls(u"Read"_s, SUNDAY, 2), u"GB"_s);
    }
}

// A program stopped short in a commit through the rollback journal leaves the journal beside the file, with what that
// commit had begun to change: the file is put back as it was before the commit, and opened.
TEST(DatabaseFile, AFileStoppedShortInACommitIsPutBackAndOpened)
{
    Device device;
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, u"G"_s);
    device.stop();
    // In the log's mode SQLite writes no rollback journal. Leaving that mode is recorded in the
    // file, so the copy made below is in the same mode.
    device.sql(u"PRAGMA journal_mode = DELETE"_s);
    const QString path = device.path(Schema::FILE_NAME);
    const QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(Schema::FILE_NAME);
    // The writer works on a copy, so that its own rollback at the end cannot repair the file that
    // the app will open.
    ASSERT_TRUE(QFile::copy(path, copy));
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"writer"_s);
        writer.setDatabaseName(copy);
        ASSERT_TRUE(writer.open());
        // The INSERT below makes a row for each combination of log, ritual and category, each with
        // 500 random bytes as 1000 hex digits. Eight categories alone give 8000 characters, too
        // much for the one cached page, so changed pages have to go to the file.
        QSqlQuery query(writer);
        // A cache of one page makes the commit write into the file before it ends.
        for (const QString &statement :
             {u"PRAGMA cache_size = 1"_s, u"BEGIN"_s, u"CREATE TABLE notes (body TEXT)"_s,
              u"UPDATE goallogs SET value = 0"_s,
              u"INSERT INTO comments (comment) SELECT hex(randomblob(500)) FROM goallogs, goals, categories"_s})
            ASSERT_TRUE(query.exec(statement)) << query.lastError().text();
        // Taken while the transaction is open, first the file itself and then its journal. The old
        // files are removed first because QFile::copy does not overwrite.
        for (const QString &beside : {QString(), u"-journal"_s}) {
            QFile::remove(path + beside);
            ASSERT_TRUE(QFile::copy(copy + beside, path + beside));
        }
        // With an empty journal there would be nothing to put back, and the checks below would
        // prove nothing.
        ASSERT_GT(QFileInfo(path + u"-journal"_s).size(), 0);
        // Ends the transaction on the writer's copy only. The files beside the device keep their
        // half-written state.
        query.exec(u"ROLLBACK"_s);
    }
    QSqlDatabase::removeDatabase(u"writer"_s);

    // SQLite plays the journal back when the file is first read. If the tables were judged without
    // that, the notes table could get the file refused, as in the test above.
    device.start();
    // The open transaction had set each value to 0, so a G here is the value from before it.
    EXPECT_EQ(device.pearls(u"Run"_s, SUNDAY, 1), u"G"_s);
    EXPECT_EQ(device.sql(u"SELECT count(*) FROM comments"_s), QStringList{u"0"_s});
    EXPECT_EQ(device.sql(u"SELECT count(*) FROM sqlite_master WHERE name = 'notes'"_s), QStringList{u"0"_s});
    device.stop();
    EXPECT_FALSE(QFile::exists(path + u"-journal"_s));
}
