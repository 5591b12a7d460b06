/*
 * Builds the XML answers as text: lists of entities and single result elements. Values are
 * escaped, but element, attribute and type names go in unchanged, so callers must pass valid ones.
 */
#include "standins/sync/Answers.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// QXmlStreamWriter leaves a carriage return bare in text, where a reader turns it into a line feed.
QString escaped(const QString &text)
{
    QString xml;
    // Goes by UTF-16 unit. Surrogates lie below the replacement character and pass unchanged, so
    // pairs stay whole.
    for (const QChar character : text) {
        // Tabs and line breaks become numeric references because a parser would turn them into
        // spaces in an attribute.
        if (QStringView(u"<>&\"\t\n\r").contains(character))
            xml += u"&#%1;"_s.arg(static_cast<int>(character.unicode()));
        else if (character < u' ' || character > QChar::ReplacementCharacter)
            xml += QChar::ReplacementCharacter; // XML 1.0 cannot carry these at all.
        else
            xml += character;
    }
    return xml;
}

Response document(const QString &root)
{
    return {Status::Ok, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root.toUtf8()};
}

} // namespace

Response entities(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return document(u"<entities/>"_s);
    QString xml = u"<entities>"_s;
    for (const Row &row : rows) {
        xml += u"<entity>";
        // Name and value go in with one call, so a "%1" inside the value stays as it is.
        for (auto field = row.begin(); field != row.end(); ++field)
            xml += u"<%1>%2</%1>"_s.arg(field.key(), escaped(field->toString()));
        xml += u"</entity>";
    }
    return document(xml + u"</entities>"_s);
}

Response result(const QString &type, const Fields &attributes)
{
    QString xml = uR"(<result type="%1")"_s.arg(type);
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        xml += uR"( %1="%2")"_s.arg(attribute.key(), escaped(attribute.value()));
    return document(xml + u"/>"_s);
}

Response errorResult(int code)
{
    // The code stands only in the document; the HTTP status is OK.
    return result(u"ERROR"_s, {{u"code"_s, QString::number(code)}});
}

} // namespace standin
