#pragma once

#include <QString>

/// Text rules shared with the sync server. An absent text is a null one.
namespace StaticUtils {
/// Escapes the first "<" and the first ">" only, as the server expects.
/// With `test` it gives "FOUND" when the text holds either, else nothing.
[[nodiscard]] QString EncodeAngleBrackets(const QString &text, bool test = false);
[[nodiscard]] QString DecodeAngleBrackets(const QString &text);
/// The form in which a free text is stored and sent: escaped as above, where a "&" that begins "&lt;", "&gt;" or
/// "&amp;" first becomes "&amp;", so that a text that holds such words of its own is told from one that holds brackets.
[[nodiscard]] QString serverText(const QString &typed);
/// What the user typed, from the stored or sent form. A text that was stored unescaped reads as it did.
[[nodiscard]] QString typedText(const QString &server);
/// The form in which a stored text is uploaded. One that came from the server escaped is not escaped twice.
[[nodiscard]] QString escapedForUpload(const QString &stored);
/// The server's answers are XML 1.0: each character that it cannot carry, as a lone surrogate cannot be sent, becomes
/// U+FFFD, as the server's answer gives it back.
[[nodiscard]] QString carriable(const QString &text);
/// Drops white space, "<", ">" and "%".
[[nodiscard]] QString tidyString(const QString &text);
/// Keeps only digits, ASCII letters, "-" and "_".
[[nodiscard]] QString tidyStringEx(const QString &text);
} // namespace StaticUtils
