/*
 * Runs the built program as a separate process and judges it from outside, by its exit code, its
 * error output and the files it leaves. The first test prepares unusable arguments, files and
 * surroundings, and expects one line of explanation and exit code 1 for each. The second starts it
 * with a valid configuration, waits until it has drawn and reached the server, and expects a clean
 * end when it is terminated.
 */
#include "app/Program.h"
#include "database/Schema.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Files.h"
#include "support/Sql.h"

#include <QRegularExpression>

#include <unistd.h>

TEST(Program, SaysInOneLineWhyItCannotRun)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath(u"prose"_s), "This is neither a folder, nor a configuration.");
    writeFile(folder.filePath(Schema::FILE_NAME), "This is not a database, and stays as it is.");
    // Damage past the first page is found by the check, once the window is up.
    const QString damaged = folder.filePath(u"damaged/"_s + Schema::FILE_NAME);
    QDir(folder.path()).mkdir(u"damaged"_s);
    for (const QLatin1StringView table : Schema::TABLES)
        runSql(damaged, table);
    // This is SQLite's default page size. Bytes 8192 to 12287, the third page, are overwritten,
    // while the header in the first stays whole, so the file still opens as a database.
    constexpr qint64 PAGE = 4096;
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(2 * PAGE));
    file.write(QByteArray(PAGE, 'x'));
    // Closing writes out what QFile still buffers, before another process reads the file.
    file.close();
    writeFile(folder.filePath(u"plain.ini"_s), "BASE_URL=http://192.0.2.10/\n");
    // Files that the program must leave as they are: another program's tables, and a file that it cannot write.
    const auto database = [&](const QString &name, const QString &statement) {
        QDir(folder.path()).mkdir(name);
        runSql(folder.filePath(name + u'/' + Schema::FILE_NAME), statement);
        return folder.filePath(name);
    };
    // The table has a name that the program uses too, but other columns, so a check of names alone
    // would not tell it apart.
    const QString foreign = database(u"foreign"_s, u"CREATE TABLE goals (id INTEGER PRIMARY KEY, title TEXT)"_s);
    const QString others = database(u"others"_s, u"CREATE TABLE notes (body TEXT)"_s);
    // A file of ours as a clean close leaves it, in the log's mode, from which a reader that cannot write would
    // leave a log and its index beside it.
    const QString readOnly = database(u"read-only"_s, QString(Schema::TABLES.front()));
    runSql(readOnly + u'/' + Schema::FILE_NAME, u"PRAGMA journal_mode = WAL"_s);
    QFile::setPermissions(readOnly + u'/' + Schema::FILE_NAME, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Nobody but the owner may enter a temporary folder; and only a user other than root is held to permissions.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther);
    // Only the file is closed to writing. The folder stays open to other users, so permissions
    // would not keep a log from appearing beside the file.
    QFile::setPermissions(readOnly, QFile::permissions(readOnly) | QFile::WriteOther | QFile::ExeOther);
    constexpr uid_t NOBODY = 65534;
    const bool root = ::geteuid() == 0;
    // The supplementary groups are cleared as well, since the process would otherwise keep those
    // of root. Without root no launcher is needed: the owner has no right to write the file
    // either.
    const QStringList notRoot =
        root ? QStringList{u"setpriv"_s, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s} : QStringList();
    QDir(folder.path()).mkdir(u"runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder admits its owner alone, so it has to belong to the user that the program will run
    // as.
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(folder.filePath(u"runtime"_s)).constData(), NOBODY, NOBODY), 0);
    }
    const QMap<QString, QString> runtime{{u"XDG_RUNTIME_DIR"_s, folder.filePath(u"runtime"_s)}};
    QMap<QString, QStringList> untouched;
    // Taken after the files and their permissions are set up, and before the first program runs,
    // so that any difference at the end comes from the programs.
    for (const QString &each : {foreign, others, readOnly})
        untouched.insert(each, traceOf(each + u'/' + Schema::FILE_NAME));
    // This case uses the folder whose database is unreadable, yet expects the display to be named:
    // the single line allowed leaves no room for the other complaint.
    const QMap<QString, QString> noDisplay{{u"QT_QPA_PLATFORM"_s, {}}, {u"DISPLAY"_s, {}}, {u"WAYLAND_DISPLAY"_s, {}}};
    // Variables and launcher stay empty unless a case gives them, which means the inherited
    // environment and a direct start. Line breaks in a path are expected as a backslash and a
    // letter, because a raw one would split the message in two.
    const struct {
        QStringList arguments;
        const char *says;
        QMap<QString, QString> variables;
        QStringList launcher;
    } cases[] = {
        {{u"--colour"_s}, "colour"},
        {{u"--device"_s, u"watch"_s}, "watch"},
        {{u"--config"_s, folder.filePath(u"missing"_s)}, "missing"},
        {{u"--config"_s, folder.filePath(u"prose"_s)}, "prose"},
        {{u"--data-dir"_s, folder.filePath(u"prose/data"_s)}, "prose/data"},
        {{u"--config"_s, folder.filePath(u"two\nlines"_s)}, "two\\nlines"},
        {{u"--data-dir"_s, folder.filePath(u"prose/da\r\nta"_s)}, "prose/da\\r\\nta"},
        {{u"--config"_s, folder.filePath(u"plain.ini"_s)}, "BASE_URL 'http://192.0.2.10/' must be https"},
        {{u"--data-dir"_s, folder.path()}, "tovira_1.0.db cannot be opened: file is not a database"},
        {{u"--data-dir"_s, folder.filePath(u"damaged"_s)}, "tovira_1.0.db cannot be opened: it is damaged"},
        {{u"--data-dir"_s, folder.path()}, "no display", noDisplay},
        {{u"--data-dir"_s, foreign}, "tovira_1.0.db cannot be opened: its table goals is not this program's"},
        {{u"--data-dir"_s, others}, "tovira_1.0.db cannot be opened: its table notes is not this program's"},
        {{u"--data-dir"_s, readOnly}, "tovira_1.0.db cannot be opened: it cannot be written to", runtime, notRoot},
    };
    for (const auto &each : cases) {
        Program program(each.arguments, each.variables, each.launcher);
        ASSERT_TRUE(program.ends());
        // The exit status tells a deliberate exit with 1 from a crash.
        EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 1));
        // Damage that the check finds once the window is up comes after the sign that the app was running.
        const QString said = QString::fromUtf8(program.readAllStandardError())
                                 .remove(QRegularExpression(u"^solvane: Running, with the data in [^\n]*\n"_s));
        EXPECT_TRUE(said.count(u'\n') == 1 && said.contains(QString::fromUtf8(each.says))) << said.toStdString();
    }
    for (const auto &[folder, trace] : untouched.asKeyValueRange())
        EXPECT_EQ(traceOf(folder + u'/' + Schema::FILE_NAME), trace) << folder;
}

TEST(Program, StartsWithItsConfigurationAndEndsCleanlyWhenTerminated)
{
    const QTemporaryDir folder;
    standin::StandIn server(folder.path());
    // The comment line and the spaces around the equals sign belong to the test: the request
    // awaited below arrives only if the program reads the address in spite of them.
    writeFile(folder.filePath(u"config.ini"_s),
              "; a comment\nBASE_URL = " + server.baseUrl().chopped(1).toUtf8() + '\n');
    // Neither "new" nor "folder" exists yet, so the program has to make both. The logging rule
    // turns on the message that the wait below looks for.
    Program program({u"--device"_s, u"phone"_s, u"--data-dir"_s, folder.filePath(u"new/folder"_s), u"--config"_s,
                     folder.filePath(u"config.ini"_s)},
                    {{u"QT_LOGGING_RULES"_s, u"solvane.startup.info=true"_s}});
    QByteArray said;
    // Each read empties the buffer, so the text is gathered for the comparison at the end.
    ASSERT_TRUE(waitUntil([&] { return (said += program.readAllStandardError()).contains("first load drawn"); }));
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));

    // On Unix this sends SIGTERM, which by default would end the process as a crash. A normal exit
    // with 0 shows that the program handles the signal itself.
    program.terminate();
    ASSERT_TRUE(program.ends());
    EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 0));
    // The whole output is compared, so any further warning, or another order of the two lines,
    // fails the test.
    EXPECT_EQ(said + program.readAllStandardError(),
              "solvane.startup: first load drawn\nsolvane: Running, with the data in " +
                  folder.filePath(u"new/folder"_s).toUtf8() + '\n');
    EXPECT_TRUE(QFile::exists(folder.filePath(u"new/folder/"_s + Schema::FILE_NAME)));
}
