#include "platform/FolderLock.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

FolderLock::FolderLock(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QLatin1StringView(FILE_NAME)));
    // Not inherited by the programs that this one starts, which could otherwise hold the folder after it ended.
    _file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A lock can be held on a file that is open only to be read, as in a folder that cannot be written to.
    if (_file < 0)
        _file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (_file < 0 || ::fstat(_file, &status) != 0)
        return;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        _channel = u"%1/solvane-%2-%3"_s.arg(runtime).arg(status.st_dev, 0, 16).arg(status.st_ino, 0, 16);
    retake();
}

FolderLock::~FolderLock()
{
    if (_file >= 0)
        ::close(_file);
}

void FolderLock::retake()
{
    if (_file < 0)
        return;
    if (::flock(_file, LOCK_EX | LOCK_NB) == 0)
        _state = State::Held;
    else
        _state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unusable;
}
