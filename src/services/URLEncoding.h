#pragma once

#include <QString>

/// The percent-encoding that record keys are made with. A text of bytes holds one character for each byte.
namespace URLEncoding {
/// Line ends become LF. Each 16-bit unit is encoded by itself, so an emoji takes six bytes: stored keys rely on it.
[[nodiscard]] QString utf8Encode(const QString &text);
[[nodiscard]] QString urlEncode(const QString &bytes);
[[nodiscard]] QString encode(const QString &text);
/// Gives one character for each escape, and also undoes the escapes that this brings to light.
[[nodiscard]] QString decode(const QString &text);
} // namespace URLEncoding
