#pragma once

#include <QSettings>

/// The text of a settings file: INI, read and written as QSettings' own INI format does, except that no value is
/// ever decoded from Qt's serialised form. Such a value names its own sizes, and a few bytes of it could make the
/// program ask for gigabytes at its first read; this program never stores one.
namespace SettingsText {

struct Contents {
    /// Keys within a section are "section/key".
    QSettings::SettingsMap values;
    /// False when some of the text could not be read as settings and was left out of `values`.
    bool whole = true;
};

[[nodiscard]] Contents read(QByteArrayView text);
/// Texts, numbers, flags and lists of texts; any other value is written as its text.
[[nodiscard]] QByteArray write(const QSettings::SettingsMap &values);

/// The format of the settings files, for a QSettings of its own.
[[nodiscard]] QSettings::Format format();

} // namespace SettingsText
