#include "services/StaticUtils.h"

using namespace Qt::StringLiterals;

namespace {

QString replaceFirst(QString text, QLatin1StringView from, QLatin1StringView to)
{
    const qsizetype at = text.indexOf(from);
    return at < 0 ? text : text.replace(at, from.size(), to);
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

QString StaticUtils::escapedForUpload(const QString &stored)
{
    return EncodeAngleBrackets(DecodeAngleBrackets(stored));
}

QString StaticUtils::tidyString(const QString &text)
{
    return without(text, [](QChar c) { return c.isSpace() || c == u'<' || c == u'>' || c == u'%'; });
}

QString StaticUtils::tidyStringEx(const QString &text)
{
    return without(text,
                   [](QChar c) { return c.unicode() > 0x7F || !(c.isLetterOrNumber() || c == u'-' || c == u'_'); });
}
