#include "platform/SettingsStore.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The id of a process that has ended and been reaped, so no living process bears it.
QByteArray deadProcessId()
{
    QProcess gone;
    gone.start(u"true"_s, {});
    gone.waitForFinished();
    return QByteArray::number(gone.processId());
}

/// A lock as this very process leaves it: its id, its program's name, and the machine's and the boot's.
QByteArray lockOfThisProcess()
{
    const QTemporaryDir folder;
    QLockFile lock(folder.filePath(u"taken.lock"_s));
    EXPECT_TRUE(lock.lock());
    QFile file(folder.filePath(u"taken.lock"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A program killed while it saved leaves QSettings' lock behind; the next start must not stand still for it.
TEST(Settings, SaveTakesOverALockLeftByAKilledProgram)
{
    const struct {
        const char *name;
        QByteArray lock;
    } cases[] = {
        {"empty", ""},
        {"dead owner", deadProcessId() + "\nsolvane\n" + QSysInfo::machineHostName().toUtf8() + '\n'},
        {"garbage", "not a process\n"},
        // In a process namespace a program that starts again is often given the id of the one that was killed.
        {"our own id", lockOfThisProcess()},
    };
    for (const auto &lockCase : cases) {
        SCOPED_TRACE(lockCase.name);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.ini"_s);
        QFile lock(path + u".lock"_s);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(lockCase.lock);
        lock.close();

        const QDeadlineTimer patience(10s);
        FileSettingsStore(path).saveValue(u"week"_s, 42);
        EXPECT_FALSE(patience.hasExpired()) << "waited for the abandoned lock";
        EXPECT_EQ(FileSettingsStore(path).value(u"week"_s).toInt(), 42);
    }
}
