#include "utils/StaticAppUtils.h"

#include "platform/Clock.h"
#include "platform/FileReplacement.h"
#include "platform/StorageFolders.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
constexpr auto ERROR_LOG = "errorlog.txt"_L1;
constexpr int ENTRIES_PER_FILE = 51;

bool append(const QString &path, const QByteArray &entry)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(entry) == entry.size() && file.flush();
}

} // namespace

StaticAppUtils::StaticAppUtils(const StorageFolders &folders, const Clock &clock) : _folders(folders), _clock(clock) {}

QString StaticAppUtils::tempFolder(const QString &fileName) const
{
    return _folders.temporaryFile(fileName);
}

bool StaticAppUtils::errorLogs(const QString &message)
{
    const int kept = _nErrorsInLog % ENTRIES_PER_FILE;
    // A message may quote the server, which must not be able to forge entries.
    const QString oneLine = QString(message).replace(u'\n', u' ').replace(u'\r', u' ');
    const QByteArray entry = u"[%1] %2\n"_s.arg(_clock.now().toString(), oneLine).toUtf8();

    const QString path = tempFolder(ERROR_LOG);
    // A log that starts anew leaves the one before it in place until it is whole, which on a full disk it never is.
    const bool written = kept == 0 ? !replaceFile(path, entry) : append(path, entry);
    if (!written)
        return false;
    _nErrorsInLog = kept + 1;
    return true;
}

std::optional<QString> StaticAppUtils::errorLogsContents() const
{
    QFile file(tempFolder(ERROR_LOG));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}
