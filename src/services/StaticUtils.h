#pragma once

#include <QString>

/// Text rules shared with the sync server. An absent text is a null one.
namespace StaticUtils {
/// Escapes the first "<" and the first ">" only, as the server expects.
/// With `test` it gives "FOUND" when the text holds either, else nothing.
[[nodiscard]] QString EncodeAngleBrackets(const QString &text, bool test = false);
[[nodiscard]] QString DecodeAngleBrackets(const QString &text);
/// The form in which a stored text is uploaded. One that came from the server escaped is not escaped twice.
[[nodiscard]] QString escapedForUpload(const QString &stored);
/// Drops white space, "<", ">" and "%".
[[nodiscard]] QString tidyString(const QString &text);
/// Keeps only digits, ASCII letters, "-" and "_".
[[nodiscard]] QString tidyStringEx(const QString &text);
} // namespace StaticUtils
