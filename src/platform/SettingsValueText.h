#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>

/// The value of a line of a settings file, as QSettings' own INI format reads it.
namespace SettingsValueText {

/// Takes away the quotes and the backslash escapes; more than one text when a comma stands outside quotes.
[[nodiscard]] QStringList unescaped(QByteArrayView text);
/// The value that the texts stand for: a leading '@' names a kind of Qt's. None leaves the key out, and `refused`
/// says that it was one of Qt's serialised values, which are never decoded.
[[nodiscard]] std::optional<QVariant> valueOf(const QStringList &texts, bool &refused);

} // namespace SettingsValueText
