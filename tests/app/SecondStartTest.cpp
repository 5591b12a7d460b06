#include "app/Program.h"
#include "platform/FolderClaim.h"
#include "support/Files.h"

#include <QDirIterator>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QMap<QString, QString> SAYS_WHEN_UP{{u"QT_LOGGING_RULES"_s, u"solvane.startup.info=true"_s}};
constexpr const char *UP = "first load drawn";

/// Every file in a folder, with its bytes and the moment it was last changed.
QMap<QString, std::pair<QByteArray, QDateTime>> filesIn(const QString &folder)
{
    QMap<QString, std::pair<QByteArray, QDateTime>> files;
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        files.insert(path, {contentsOf(path), QFileInfo(path).lastModified()});
    }
    return files;
}

/// Whether a program ended of itself, with this status and nothing on its error output.
testing::AssertionResult endedQuietly(Program &program, int status)
{
    if (!program.ends())
        return testing::AssertionFailure() << "still runs";
    // The program's sign that it is up may come at any time before.
    const QByteArray said = QString::fromUtf8(program.readAllStandardError())
                                .remove(QRegularExpression(u"^solvane: Running, with the data in [^\n]*\n"_s))
                                .toUtf8();
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != status || !said.isEmpty())
        return testing::AssertionFailure() << "ended with " << program.exitCode() << ": " << said.constData();
    return testing::AssertionSuccess();
}

} // namespace

// The launcher clicked twice: the second start leaves the folder alone, and the window that runs comes forward.
TEST(Program, HandsASecondStartOverToTheOneThatRuns)
{
    const QTemporaryDir folder;
    Program first({u"--data-dir"_s, folder.path()}, {{u"QT_PLUGIN_PATH"_s, QStringLiteral(SOLVANE_PLUGINS)},
                                                     {u"QT_QPA_GENERIC_PLUGINS"_s, u"driver:behind"_s}});
    ASSERT_TRUE(first.says("behind\n"));
    const auto before = filesIn(folder.path());

    Program second({u"--data-dir"_s, folder.path(), u"--device"_s, u"phone"_s});
    EXPECT_TRUE(endedQuietly(second, 0));
    EXPECT_TRUE(first.says("front\n"));
    EXPECT_EQ(filesIn(folder.path()), before);
}

// The kernel lets go of the lock with the program that held it, and the next program takes its channel over.
TEST(Program, IsNotKeptOutByAProgramThatWasKilled)
{
    const QTemporaryDir folder;
    const QStringList arguments{u"--data-dir"_s, folder.path()};
    Program killed(arguments, SAYS_WHEN_UP);
    ASSERT_TRUE(killed.says(UP));
    killed.kill();
    ASSERT_TRUE(killed.ends());

    Program next(arguments, SAYS_WHEN_UP);
    EXPECT_TRUE(next.says(UP));
    Program later(arguments);
    EXPECT_TRUE(endedQuietly(later, 0));
    next.terminate();
    EXPECT_TRUE(endedQuietly(next, 0));
}

TEST(Program, OfThoseStartedAtOnceOnANewFolderExactlyOneRuns)
{
    const QTemporaryDir folder;
    const QStringList arguments{u"--data-dir"_s, folder.filePath(u"new/folder"_s)};
    std::array<std::unique_ptr<Program>, 3> programs;
    for (auto &each : programs)
        each = std::make_unique<Program>(arguments, SAYS_WHEN_UP);
    const auto running = [&] {
        return std::ranges::count_if(programs, [](const auto &each) { return each->state() != QProcess::NotRunning; });
    };
    ASSERT_TRUE(waitUntil([&] { return running() == 1; })) << running() << " run";
    for (const auto &each : programs) {
        if (each->state() == QProcess::NotRunning) {
            EXPECT_TRUE(endedQuietly(*each, 0));
        } else {
            EXPECT_TRUE(each->says(UP));
        }
    }
}

// What reaches the program that holds the folder is the later start's own request, whatever its arguments hold; and
// where no program answers for the folder, the start says so and leaves it alone.
TEST(Program, CarriesItsRequestToTheHolderOfTheFolderOrSaysWhyItCannot)
{
    const QTemporaryDir parent;
    const QString path = parent.filePath(u"Grüße\nvon hier"_s);
    const FolderLock lock(path);
    ASSERT_EQ(lock.state(), FolderLock::State::Held);
    const QStringList arguments{u"--device"_s, u"phone"_s, u"--data-dir"_s, path};
    const QMap<QString, QString> token{{u"XDG_ACTIVATION_TOKEN"_s, u"leave-to-come-forward"_s}};
    {
        StartRequests holder(lock.channel());
        std::vector<StartRequest> arrived;
        QObject::connect(&holder, &StartRequests::arrived, [&](const StartRequest &each) { arrived.push_back(each); });
        // A line that is no request is dropped unanswered, and the next caller is heard all the same.
        QLocalSocket stranger;
        stranger.connectToServer(lock.channel());
        stranger.write("{\"arguments\": \"not a list\"}\n");
        EXPECT_TRUE(waitUntil([&] { return stranger.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(stranger.readAll(), QByteArray());

        // Two at once, to a holder that is busy for a while before it reads them.
        Program later(arguments, token);
        Program other({u"--data-dir"_s, path});
        QThread::msleep(300);
        EXPECT_TRUE(endedQuietly(later, 0));
        EXPECT_TRUE(endedQuietly(other, 0));
        ASSERT_EQ(arrived.size(), 2U);
        std::ranges::sort(arrived, {}, [](const StartRequest &each) { return each.arguments.size(); });
        EXPECT_EQ(std::pair(arrived[0].arguments, arrived[0].activationToken),
                  std::pair(QStringList{u"--data-dir"_s, path}, QString()));
        EXPECT_EQ(std::pair(arrived[1].arguments, arrived[1].activationToken),
                  std::pair(arguments, u"leave-to-come-forward"_s));
    }

    Program unanswered(arguments);
    ASSERT_TRUE(unanswered.ends());
    EXPECT_EQ(std::pair(unanswered.exitStatus(), unanswered.exitCode()), std::pair(QProcess::NormalExit, 1));
    const QByteArray said = unanswered.readAllStandardError();
    EXPECT_TRUE(said.count('\n') == 1 && said.contains("in use by another program, which does not answer"))
        << said.constData();
    EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QString::fromLatin1(FolderLock::FILE_NAME)});
}
