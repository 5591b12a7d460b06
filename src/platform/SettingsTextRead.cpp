#include "platform/SettingsText.h"
#include "platform/SettingsValueText.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

struct Line {
    QByteArrayView text;
    qsizetype equals = -1; ///< The first '=' outside quotes.
};

/// Splits as QSettings does: a line ends at a line break or a ';' outside quotes, and the ';' begins a comment.
QList<Line> linesOf(QByteArrayView text)
{
    const auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v'; };
    QList<Line> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (at == text.size())
            break;
        const qsizetype start = at;
        if (text[at] == ';' || text[at] == '#') {
            while (at < text.size() && text[at] != '\n' && text[at] != '\r')
                ++at;
            continue;
        }
        Line line;
        bool quoted = false;
        for (; at < text.size(); ++at) {
            const char ch = text[at];
            if (ch == '\\') {
                // What follows a backslash is never syntax, and a line break after one is the pair "\r\n" too.
                const bool pair =
                    at + 2 < text.size() && (text.sliced(at + 1, 2) == "\r\n" || text.sliced(at + 1, 2) == "\n\r");
                at += pair ? 2 : 1;
            } else if (ch == '"') {
                quoted = !quoted;
            } else if (ch == '=' && !quoted && line.equals < 0) {
                line.equals = at - start;
            } else if ((ch == '\n' || ch == '\r' || ch == ';') && !quoted) {
                break;
            }
        }
        line.text = text.sliced(start, std::min(at, text.size()) - start);
        lines.append(line);
    }
    return lines;
}

/// A key or a section name: '\' stands for '/', and "%XX" or "%UXXXX" for any other character.
QString unescapedKey(QByteArrayView key)
{
    const QString text = QString::fromUtf8(key);
    QString result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\\') {
            result += u'/';
            continue;
        }
        const qsizetype digits = text.sliced(at).startsWith(u"%U") ? 4 : 2;
        const qsizetype first = at + (digits == 4 ? 2 : 1);
        bool isNumber = false;
        const ushort code = text[at] == u'%' && first + digits <= text.size()
                                ? QStringView(text).sliced(first, digits).toUShort(&isNumber, 16)
                                : 0;
        result += isNumber ? QChar(code) : text[at];
        if (isNumber)
            at = first + digits - 1;
    }
    return result;
}

} // namespace

SettingsText::Contents SettingsText::read(QByteArrayView text)
{
    // An editor may have saved the file with a byte-order mark, which Qt's own format passes over as well.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    Contents contents;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(text);
    contents.whole = !utf8.hasError() && !text.contains('\0');

    QString section;
    for (const Line &line : linesOf(text)) {
        if (line.text.startsWith('[')) {
            const qsizetype close = line.text.indexOf(']');
            contents.whole = contents.whole && close > 0;
            const QByteArray name =
                line.text.sliced(1, (close > 0 ? close : line.text.size()) - 1).trimmed().toByteArray();
            const bool general = name.compare("general", Qt::CaseInsensitive) == 0;
            const bool escapedGeneral = name.compare("%general", Qt::CaseInsensitive) == 0;
            section = general ? QString()
                              : (escapedGeneral ? QString::fromLatin1(name.sliced(1)) : unescapedKey(name)) + u'/';
            continue;
        }
        const QString key = line.equals < 0 ? QString() : unescapedKey(line.text.first(line.equals).trimmed());
        bool refused = false;
        const auto value =
            key.isEmpty()
                ? std::nullopt
                : SettingsValueText::valueOf(SettingsValueText::unescaped(line.text.sliced(line.equals + 1)), refused);
        contents.whole = contents.whole && !key.isEmpty() && !refused;
        if (value)
            contents.values.insert(section + key, *value);
    }
    return contents;
}
