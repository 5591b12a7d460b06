#include "platform/SettingsText.h"

#include "platform/FileReplacement.h"

#include <QFileDevice>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

/// Letters, digits and "_-." stay; '/' becomes '\'; any other character "%XX" or "%UXXXX".
QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar character : key) {
        const char16_t ch = character.unicode();
        if (ch == u'/')
            result += '\\';
        else if ((ch < 0x80 && character.isLetterOrNumber()) || ch == u'_' || ch == u'-' || ch == u'.')
            result += static_cast<char>(ch);
        else if (ch <= 0xFF)
            result += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

/// A text in the file's escapes, in quotes when it holds a separator or begins or ends with a space.
QByteArray escapedText(const QString &text)
{
    // Qt's forms of bytes hold no text of their own, so each of their characters above ASCII stands for one byte.
    const bool bytes = text.startsWith(u"@ByteArray(") || text.startsWith(u"@Variant(");
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray result;
    bool needsQuotes = false;
    bool digitWouldJoin = false; // A numeric escape goes on for as many digits as follow it.
    for (const QChar character : text) {
        const char16_t ch = character.unicode();
        needsQuotes = needsQuotes || ch == u';' || ch == u',' || ch == u'=';
        if (std::exchange(digitWouldJoin, false) && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            digitWouldJoin = true;
            continue;
        }
        static constexpr std::pair<char16_t, const char *> ESCAPES[] = {
            {u'\a', "\\a"}, {u'\b', "\\b"}, {u'\f', "\\f"}, {u'\n', "\\n"},  {u'\r', "\\r"},
            {u'\t', "\\t"}, {u'\v', "\\v"}, {u'"', "\\\""}, {u'\\', "\\\\"},
        };
        const auto *escape = std::ranges::find(ESCAPES, ch, &std::pair<char16_t, const char *>::first);
        if (ch == 0) {
            result += "\\0";
            digitWouldJoin = true;
        } else if (escape != std::end(ESCAPES)) {
            result += escape->second;
        } else if (ch <= 0x1F || (ch >= 0x7F && bytes)) {
            result += "\\x" + QByteArray::number(ch, 16);
            digitWouldJoin = true;
        } else {
            result += bytes ? QByteArray(1, static_cast<char>(ch)) : QByteArray(utf8(QStringView(&character, 1)));
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

/// A value's text, with '@' doubled where it begins one: a leading '@' names a kind.
QString textOf(const QVariant &value)
{
    if (!value.isValid())
        return u"@Invalid()"_s;
    if (value.typeId() == QMetaType::QByteArray)
        return u"@ByteArray("_s + QString::fromLatin1(value.toByteArray()) + u')';
    const QString text = value.toString();
    if (text.contains(QChar::Null))
        return u"@String("_s + text + u')';
    return text.startsWith(u'@') ? u'@' + text : text;
}

QByteArray valueText(const QVariant &value)
{
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QVariantList)
        return escapedText(textOf(value));
    const QVariantList items = value.toList();
    if (items.isEmpty())
        return "@Invalid()";
    QByteArrayList texts;
    for (const QVariant &item : items)
        texts.append(escapedText(textOf(item)));
    return texts.join(", ");
}

bool readDevice(QIODevice &device, QSettings::SettingsMap &values)
{
    values = SettingsText::read(device.readAll()).values;
    // What could not be read is left out, and the rest is still the user's.
    return true;
}

/// QSettings renames the copy that this writes over its file only when this says that all of it is on the device.
bool writeDevice(QIODevice &device, const QSettings::SettingsMap &values)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    return file && !writeDurably(*file, SettingsText::write(values));
}

} // namespace

QByteArray SettingsText::write(const QSettings::SettingsMap &values)
{
    // The keys outside any section come first, under "[General]".
    QMap<QString, QList<std::pair<QString, QVariant>>> sections;
    for (const auto &[key, value] : values.asKeyValueRange()) {
        const qsizetype slash = key.indexOf(u'/');
        sections[slash < 0 ? QString() : key.first(slash)].append({key.sliced(slash + 1), value});
    }
    QByteArray text;
    for (const auto &[section, entries] : sections.asKeyValueRange()) {
        if (!text.isEmpty())
            text += '\n';
        const QByteArray name = escapedKey(section);
        if (name.isEmpty())
            text += "[General]\n";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            text += "[%General]\n";
        else
            text += '[' + name + "]\n";
        for (const auto &[key, value] : entries)
            text += escapedKey(key) + '=' + valueText(value) + '\n';
    }
    return text;
}

QSettings::Format SettingsText::format()
{
    static const QSettings::Format registered = QSettings::registerFormat(u"ini"_s, readDevice, writeDevice);
    return registered;
}
