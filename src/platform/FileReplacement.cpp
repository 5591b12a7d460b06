#include "platform/FileReplacement.h"

#include "platform/FolderSync.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

#include <unistd.h>

std::optional<QString> replaceFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (auto failure = writeDurably(file, bytes)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    // The rename is what replaces the file, so it has to reach the device too. It has been made whatever the folder's
    // sync says, and the new file is the one that is read from now on.
    syncFolder(QFileInfo(path).absolutePath());
    return std::nullopt;
}

std::optional<QString> writeDurably(QFileDevice &file, QByteArrayView bytes)
{
    // A write may only fill the buffer: what the device refuses shows at the flush.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return file.errorString();
    if (::fsync(file.handle()) != 0)
        return QString::fromStdString(std::generic_category().message(errno));
    return std::nullopt;
}
