#include "platform/SettingsValueText.h"

using namespace Qt::StringLiterals;

namespace {

int digitOf(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    const char lower = static_cast<char>(ch | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : 99;
}

/// Reads a number of escape `code` ('x' or an octal digit) on from `at`; none for "\x" without a digit.
std::optional<QChar> numberEscape(QByteArrayView text, char code, qsizetype &at)
{
    const int base = code == 'x' ? 16 : 8;
    char16_t number = base == 8 ? static_cast<char16_t>(digitOf(code)) : 0;
    const bool any = base == 8 || (at < text.size() && digitOf(text[at]) < base);
    for (; at < text.size() && digitOf(text[at]) < base; ++at)
        number = static_cast<char16_t>(number * base + digitOf(text[at]));
    return any ? std::optional(QChar(number)) : std::nullopt;
}

/// A text that stands for another kind: "@@" keeps a leading '@', and the forms that Qt writes for values without
/// a text of their own. None leaves the key out; `refused` says that it was one of Qt's serialised values.
std::optional<QVariant> decoded(const QString &text, bool &refused)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(u"@@"))
        return text.sliced(1);
    if (text == u"@Invalid()")
        return std::nullopt;
    if (!text.endsWith(u')'))
        return text;
    if (text.startsWith(u"@ByteArray("))
        return QStringView(text).sliced(11).chopped(1).toLatin1();
    if (text.startsWith(u"@String("))
        return text.sliced(8).chopped(1);
    for (const QLatin1StringView kind : {"@Variant("_L1, "@DateTime("_L1, "@Rect("_L1, "@Size("_L1, "@Point("_L1}) {
        if (text.startsWith(kind)) {
            refused = true;
            return std::nullopt;
        }
    }
    return text;
}

} // namespace

QStringList SettingsValueText::unescaped(QByteArrayView text)
{
    static constexpr std::pair<char, char16_t> ESCAPES[] = {
        {'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},  {'r', u'\r'},  {'t', u'\t'},
        {'v', u'\v'}, {'"', u'"'},  {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'},
    };
    QStringList parts;
    QString current;
    qsizetype kept = 0; // What came from escapes or quotes keeps its trailing spaces.
    bool quoted = false;
    bool wasQuoted = false;
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        kept = current.size();
    };
    const auto endPart = [&] {
        while (!wasQuoted && current.size() > kept && (current.back() == u' ' || current.back() == u'\t'))
            current.chop(1);
        parts.append(std::exchange(current, {}));
        wasQuoted = false;
    };
    skipSpaces();
    while (at < text.size()) {
        const char ch = text[at++];
        if (ch == '\\') {
            if (at == text.size())
                break;
            const char code = text[at++];
            const auto *escape = std::ranges::find(ESCAPES, code, &std::pair<char, char16_t>::first);
            if (escape != std::end(ESCAPES)) {
                current += QChar(escape->second);
            } else if (code == 'x' || digitOf(code) < 8) {
                if (const auto character = numberEscape(text, code, at))
                    current += *character;
            } else if ((code == '\n' || code == '\r') && at < text.size() && text[at] != code &&
                       (text[at] == '\n' || text[at] == '\r')) {
                ++at; // a line continued
            }
            kept = current.size();
        } else if (ch == '"') {
            wasQuoted = true;
            quoted = !quoted;
            if (!quoted)
                skipSpaces();
        } else if (ch == ',' && !quoted) {
            endPart();
            skipSpaces();
        } else {
            const qsizetype start = at - 1;
            while (at < text.size() && text[at] != '\\' && text[at] != '"' && text[at] != ',')
                ++at;
            current += QString::fromUtf8(text.sliced(start, at - start));
        }
    }
    endPart();
    return parts;
}

std::optional<QVariant> SettingsValueText::valueOf(const QStringList &texts, bool &refused)
{
    if (texts.size() == 1)
        return decoded(texts.first(), refused);
    // A list of plain texts stays one; a text of another kind in it makes it a list of values.
    const auto namesKind = [](const QString &text) { return text.startsWith(u'@') && !text.startsWith(u"@@"); };
    if (std::ranges::none_of(texts, namesKind)) {
        QStringList plain = texts;
        for (QString &text : plain) {
            if (text.startsWith(u'@'))
                text.remove(0, 1);
        }
        return plain;
    }
    QVariantList values;
    for (const QString &text : texts)
        values.append(decoded(text, refused).value_or(QVariant()));
    return refused ? std::nullopt : std::optional(QVariant(values));
}
