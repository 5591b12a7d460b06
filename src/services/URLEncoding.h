#pragma once

#include <QString>

/// The percent-encoding that record keys are made with. A text of bytes holds one character for each byte.
namespace URLEncoding {
/// Line ends become LF. Each 16-bit unit is encoded by itself, so an emoji takes six bytes: stored keys rely on it.
[[nodiscard]] QString utf8Encode(const QString &text);
[[nodiscard]] QString urlEncode(const QString &bytes);
[[nodiscard]] QString encode(const QString &text);
/// Undoes "+" and each escape of two hexadecimal digits once, and reads the bytes as UTF-8. Any other "%" stays.
[[nodiscard]] QString decode(const QString &text);
} // namespace URLEncoding
