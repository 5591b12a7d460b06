#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class QFileDevice;

/// Replaces a file whole or not at all: the new bytes go into a copy beside it, which is renamed over it only once all
/// of them are on the device, so that a full disk, a failed write or a failed sync leaves the old file as it was.
/// QSaveFile alone does not do that in Qt 6.4: its commit renames a copy whose buffered write failed at the flush, and
/// it ignores a failed sync.
///
/// Gives the reason when the file was not replaced.
[[nodiscard]] std::optional<QString> replaceFile(const QString &path, QByteArrayView bytes);

/// Writes all of `bytes` into an open file and onto the device: the part of `replaceFile` for a file whose rename
/// another one makes, as QSettings does with its own. Gives the reason when any of it failed.
[[nodiscard]] std::optional<QString> writeDurably(QFileDevice &file, QByteArrayView bytes);
