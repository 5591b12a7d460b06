/*
 * Moves a folder's files to a temporary folder and mounts a passthrough file system in their
 * place, which serves them from there under their old paths. The constructor either gets as far as
 * a working mount or leaves a reason in `_unavailable`, and the destructor undoes the mount only
 * if there is no such reason.
 */
#include "support/FuseFolder.h"

#include "support/Waiting.h"

#include <QDir>
#include <QStorageInfo>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

/// Moves every entry of one folder into another.
bool moveAll(const QString &from, const QString &to)
{
    const QDir source(from);
    const auto entries = source.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return std::ranges::all_of(
        entries, [&](const QString &name) { return QDir().rename(source.filePath(name), QDir(to).filePath(name)); });
}

bool isMounted(const QString &folder)
{
    // A folder is the root of a file system only while something is mounted on it.
    return QStorageInfo(folder).rootPath() == QDir(folder).absolutePath();
}

} // namespace

FuseFolder::FuseFolder(const QString &folder) : _folder(QDir(folder).absolutePath())
{
    const QString program = QStringLiteral(SOLVANE_PASSTHROUGH);
    if (program.isEmpty()) {
        _unavailable = u"the build found no FUSE to make the passthrough example with"_s;
        return;
    }
    if (!QFile::exists(u"/dev/fuse"_s)) {
        _unavailable = u"this system has no FUSE device"_s;
        return;
    }
    if (!moveAll(_folder, _below.path())) {
        _unavailable = u"the folder's files could not be moved"_s;
        return;
    }
    // In the foreground, as a child that ends with the test, whereupon it unmounts the folder even after a crash.
    _server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    _server.start(program, {u"-f"_s, u"-o"_s, u"source="_s + _below.path(), u"-o"_s, u"cache=never"_s, _folder});
    // The wait also ends when the server exits, so a refused mount need not use up the whole time
    // limit; the second look at the mount tells the two outcomes apart.
    if (!waitUntil([this] { return isMounted(_folder) || _server.state() == QProcess::NotRunning; }) ||
        !isMounted(_folder)) {
        _unavailable = u"the folder could not be mounted: "_s + QString::fromLocal8Bit(_server.readAllStandardError());
        _server.kill();
        _server.waitForFinished();
        std::ignore = moveAll(_below.path(), _folder);
    }
}

FuseFolder::~FuseFolder()
{
    if (_unavailable)
        return;
    QProcess::execute(u"fusermount3"_s, {u"-u"_s, u"-z"_s, _folder});
    // The lazy unmount detaches the folder at once, even if a file in it is still open. The files
    // must be back before `_below` is destroyed after this body, since it deletes what it holds.
    _server.waitForFinished();
    std::ignore = moveAll(_below.path(), _folder);
}
