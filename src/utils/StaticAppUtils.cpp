#include "utils/StaticAppUtils.h"

#include "platform/Clock.h"
#include "platform/StorageFolders.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
constexpr auto ERROR_LOG = "errorlog.txt"_L1;
constexpr int ENTRIES_PER_FILE = 51;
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

    QFile file(tempFolder(ERROR_LOG));
    if (!file.open(kept == 0 ? QIODevice::WriteOnly : QIODevice::Append) || file.write(entry) < 0 || !file.flush())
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
