#include "app/Program.h"
#include "database/Schema.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Sql.h"

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Program, SaysInOneLineWhyItCannotRun)
{
    const QTemporaryDir folder;
    write(folder.filePath(u"prose"_s), "This is neither a folder, nor a configuration.");
    write(folder.filePath(Schema::FILE_NAME), "This is not a database, and stays as it is.");
    // Damage past the first page is found by the check, once the window is up.
    const QString damaged = folder.filePath(u"damaged/"_s + Schema::FILE_NAME);
    QDir(folder.path()).mkdir(u"damaged"_s);
    for (const QLatin1StringView table : Schema::TABLES)
        runSql(damaged, table);
    constexpr qint64 PAGE = 4096;
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(2 * PAGE));
    file.write(QByteArray(PAGE, 'x'));
    file.close();
    write(folder.filePath(u"plain.ini"_s), "BASE_URL=http://192.0.2.10/\n");
    const QMap<QString, QString> noDisplay{{u"QT_QPA_PLATFORM"_s, {}}, {u"DISPLAY"_s, {}}, {u"WAYLAND_DISPLAY"_s, {}}};
    const struct {
        QStringList arguments;
        const char *says;
        QMap<QString, QString> variables;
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
    };
    for (const auto &each : cases) {
        Program program(each.arguments, each.variables);
        ASSERT_TRUE(program.ends());
        EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 1));
        const QByteArray said = program.readAllStandardError();
        EXPECT_TRUE(said.count('\n') == 1 && said.contains(each.says)) << said.constData();
    }
}

TEST(Program, StartsWithItsConfigurationAndEndsCleanlyWhenTerminated)
{
    const QTemporaryDir folder;
    standin::StandIn server(folder.path());
    write(folder.filePath(u"config.ini"_s), "; a comment\nBASE_URL = " + server.baseUrl().chopped(1).toUtf8() + '\n');
    Program program({u"--device"_s, u"phone"_s, u"--data-dir"_s, folder.filePath(u"new/folder"_s), u"--config"_s,
                     folder.filePath(u"config.ini"_s)},
                    {{u"QT_LOGGING_RULES"_s, u"solvane.startup.info=true"_s}});
    QByteArray said;
    ASSERT_TRUE(waitUntil([&] { return (said += program.readAllStandardError()).contains("first load drawn"); }));
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));

    program.terminate();
    ASSERT_TRUE(program.ends());
    EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(said + program.readAllStandardError(), "solvane.startup: first load drawn\n");
    EXPECT_TRUE(QFile::exists(folder.filePath(u"new/folder/"_s + Schema::FILE_NAME)));
}
