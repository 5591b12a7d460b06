/*
 * Converts free text between what was typed and the escaped form, and filters characters out of
 * other texts. `serverText` escapes ambiguous "&" signs first and brackets second; `typedText`
 * undoes the two steps in the opposite order. `escapedForUpload` chains them, so that escaped and
 * unescaped stored texts end in the same form.
 */
#include "services/StaticUtils.h"

using namespace Qt::StringLiterals;

namespace {

QString replaceFirst(QString text, QLatin1StringView from, QLatin1StringView to)
{
    const qsizetype at = text.indexOf(from);
    return at < 0 ? text : text.replace(at, from.size(), to);
}

/// Whether an "&" before `at` would begin "&lt;", "&gt;" or "&amp;".
bool followsAsEntity(QStringView text, qsizetype at)
{
    // `at` may equal the length, when the text ends in "&"; the rest is then empty and nothing
    // matches.
    const QStringView rest = text.sliced(at);
    return rest.startsWith(u"lt;") || rest.startsWith(u"gt;") || rest.startsWith(u"amp;");
}

bool xmlCarries(char32_t character)
{
    if (character < u' ')
        return character == u'\t' || character == u'\n' || character == u'\r';
    return !QChar::isSurrogate(character) && character != 0xFFFE && character != 0xFFFF;
}

template <class Predicate>
QString without(QString text, Predicate unwanted)
{
    return text.isEmpty() ? QString() : text.removeIf(unwanted);
}

} // namespace

QString StaticUtils::EncodeAngleBrackets(const QString &text, bool test)
{
    if (test)
        return text.contains(u'<') || text.contains(u'>') ? u"FOUND"_s : QString();
    return text.isEmpty() ? QString() : replaceFirst(replaceFirst(text, "<"_L1, "&lt;"_L1), ">"_L1, "&gt;"_L1);
}

QString StaticUtils::DecodeAngleBrackets(const QString &text)
{
    return text.isEmpty() ? QString() : replaceFirst(replaceFirst(text, "&lt;"_L1, "<"_L1), "&gt;"_L1, ">"_L1);
}

QString StaticUtils::serverText(const QString &typed)
{
    QString text;
    text.reserve(typed.size());
    // A typed "&lt;" becomes "&amp;lt;", while the "&" in "a & b" stays. Brackets follow
    // afterwards, or the "&" of their own escapes would be escaped too.
    for (qsizetype at = 0; at < typed.size(); ++at)
        text += typed[at] == u'&' && followsAsEntity(typed, at + 1) ? u"&amp;"_s : QString(typed[at]);
    return EncodeAngleBrackets(text);
}

QString StaticUtils::typedText(const QString &server)
{
    // Brackets have to come first: "&amp;lt;" holds no "&lt;" yet. If "&amp;" were undone before,
    // it would turn into "&lt;" and then into a bracket that nobody typed.
    const QString decoded = DecodeAngleBrackets(server);
    QString text;
    text.reserve(decoded.size());
    for (qsizetype at = 0; at < decoded.size(); ++at) {
        text += decoded[at];
        // Only the "&amp;" that was put before such a word goes, so that a lone "&amp;" reads as it always did.
        constexpr qsizetype AMP = 5;
        // The "&" is already copied, so the index skips "amp;" and the loop goes on with the word
        // behind it: "&amp;lt;" gives "&lt;".
        if (decoded[at] == u'&' && QStringView(decoded).sliced(at).startsWith(u"&amp;") &&
            followsAsEntity(decoded, at + AMP))
            at += AMP - 1;
    }
    return decoded.isNull() ? QString() : text;
}

QString StaticUtils::escapedForUpload(const QString &stored)
{
    return serverText(typedText(stored));
}

QString StaticUtils::carriable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        // A complete surrogate pair is kept whole. Taken one by one, both halves would fail
        // `xmlCarries` and be replaced.
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            kept += unit;
            kept += text[++at];
        } else {
            kept += xmlCarries(unit.unicode()) ? unit : QChar::ReplacementCharacter;
        }
    }
    return text.isNull() ? QString() : kept;
}

QString StaticUtils::tidyString(const QString &text)
{
    return without(text, [](QChar c) { return c.isSpace() || c == u'<' || c == u'>' || c == u'%'; });
}

QString StaticUtils::tidyStringEx(const QString &text)
{
    // The ASCII test is needed because `isLetterOrNumber` also accepts letters such as "é".
    return without(text,
                   [](QChar c) { return c.unicode() > 0x7F || !(c.isLetterOrNumber() || c == u'-' || c == u'_'); });
}
