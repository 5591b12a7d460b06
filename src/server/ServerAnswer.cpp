/*
 * Parses one XML answer in a single forward pass. The root element settles the type and
 * attributes, then the rest is read to its end, so a truncated or malformed answer is refused as a
 * whole, even if its root was fine. Entities sit one level below the root and their fields one
 * level further down.
 */
#include "server/ServerAnswer.h"

#include "records/Day.h"

#include <QXmlStreamReader>

namespace {

// Counts open elements, with the root as 1. An element at depth 17 ends the reading and the answer
// is refused.
enum Depth { ROOT = 1, ENTITY = 2, FIELD = 3, DEEPEST = 16 };

std::optional<ServerAnswer::Type> typeOf(const QXmlStreamReader &root)
{
    using Type = ServerAnswer::Type;
    constexpr std::pair<QStringView, Type> TYPES[] = {{u"UPDATE", Type::Update},
                                                      {u"DELETE", Type::Delete},
                                                      {u"NOTLOGGEDIN", Type::NotLoggedIn},
                                                      {u"DBRESET", Type::DatabaseReset},
                                                      {u"ERROR", Type::Error}};
    // The attribute outranks the element's name: an `entities` root with type ERROR is an error,
    // while one with an unknown type still reads as a list.
    for (const auto &[name, type] : TYPES) {
        if (root.attributes().value("type") == name)
            return type;
    }
    return root.name() == u"entities" ? std::optional(Type::Entities) : std::nullopt;
}

/// An empty week reads as 0; any other names one of the weeks that the app can show, or the answer is no use.
bool isWeekNumber(const QString &text)
{
    // Parsed as 64 bits, so a number too large for an int reaches the range check unwrapped; a
    // still larger one fails the conversion.
    bool isNumber = false;
    const qint64 week = text.toLongLong(&isNumber);
    return text.isEmpty() || (isNumber && isShownWeek(week));
}

/// Reads from after the root's start tag to the end of the document.
bool readEntities(QXmlStreamReader &reader, EntityList &entities)
{
    // Entities repeat their field names, so each is kept once.
    QStringList names;
    // Index of the next field in the current entity, and also its place in `names`. If the second
    // entity has the same fields in the same order, it shares the strings of the first.
    qsizetype field = 0;
    QString text;
    bool inEntity = false;

    for (int depth = ROOT; !reader.atEnd() && depth <= DEEPEST;) {
        const auto token = reader.readNext();
        // Declared entities would let a small answer grow without bound while it is read.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
        if (token == QXmlStreamReader::Characters && depth == FIELD) {
            // The reader may deliver one field's text in several pieces, so they are joined.
            text += reader.text();
        } else if (token == QXmlStreamReader::StartElement && ++depth == ENTITY) {
            inEntity = reader.name() == u"entity";
            // Reserves as many fields as the previous entity had and restarts the index at 0.
            if (inEntity)
                entities.emplaceBack().reserve(std::exchange(field, 0));
        } else if (token == QXmlStreamReader::EndElement && depth-- == FIELD) {
            if (inEntity) {
                if (field == names.size())
                    names.emplaceBack();
                // An entity with other fields or another order replaces the name at that place;
                // earlier entities keep their own copy.
                if (names.at(field) != reader.name())
                    names[field] = reader.name().toString();
                if (names.at(field) == u"week" && !isWeekNumber(text))
                    return false;
                entities.last().add(names.at(field++), std::move(text));
            }
            text = QString();
        }
    }
    // The loop also stops at excessive depth, where the reader is not at its end, and `atEnd` is
    // true after an error too, so both tests are needed.
    return reader.atEnd() && !reader.hasError();
}

} // namespace

std::optional<ServerAnswer> ServerAnswer::read(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.isStartElement()) {
        // Empty or broken input reaches the end without a start element, which ends the loop here.
        if (reader.readNext() == QXmlStreamReader::DTD || reader.atEnd())
            return std::nullopt;
    }
    const auto type = typeOf(reader);
    if (!type)
        return std::nullopt;

    const QXmlStreamAttributes attributes = reader.attributes();
    ServerAnswer answer{.type = *type,
                        .kind = attributes.value("kind").toString(),
                        .key = attributes.value("key").toString(),
                        .oldkey = attributes.value("oldkey").toString(),
                        .code = attributes.value("code").toString()};
    if (!readEntities(reader, answer.entities))
        return std::nullopt;
    // Cleared only after the full read, so that a confirmation too must be well formed.
    if (answer.type != Type::Entities)
        answer.entities.clear();
    return answer;
}

bool ServerAnswer::tellsSignedOut(const EntityList &status)
{
    return !status.isEmpty() && status.first().text(u"login") == u"notloggedin";
}
