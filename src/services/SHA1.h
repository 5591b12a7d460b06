#pragma once

#include <QByteArray>
#include <QString>

/// The password digest that the sync server knows its accounts by.
namespace SHA1 {
/// In lower-case hexadecimal. Only the low byte of each character counts: existing accounts rely on it.
[[nodiscard]] QString hash(const QString &text);
[[nodiscard]] QString hashBytes(const QByteArray &bytes);
[[nodiscard]] QString hashToBase64(const QString &text);
} // namespace SHA1
