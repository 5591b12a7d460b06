/*
 * Validates a note's content in one streaming pass. The root must be `en-note`, and each start
 * element, the root included, goes through isAllowed(), which looks at its name, its attributes
 * and, for `en-media`, the note's resources. The first offence ends the pass.
 */
#include "standins/evernote/Enml.h"

#include <QCryptographicHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

const QSet<QString> ForbiddenElements{u"html"_s,   u"head"_s,   u"body"_s,   u"script"_s, u"form"_s,  u"input"_s,
                                      u"button"_s, u"iframe"_s, u"object"_s, u"embed"_s,  u"applet"_s};
const QSet<QString> ForbiddenAttributes{u"id"_s, u"class"_s, u"accesskey"_s, u"tabindex"_s};

bool isForbidden(const QXmlStreamAttribute &attribute)
{
    // Lower-cased, so "OnClick" is caught by the "on" prefix just as "onclick" is.
    const QString name = attribute.name().toString().toLower();
    return ForbiddenAttributes.contains(name) || name.startsWith(u"on"_s);
}

/// An `en-media` refers to a resource by the lower-case hexadecimal MD5 of its body, and has the resource's type.
bool refersToResource(const QXmlStreamAttributes &attributes, const std::vector<edam::Resource> &resources)
{
    if (!attributes.hasAttribute(u"type"_s) || !attributes.hasAttribute(u"hash"_s))
        return false;
    const QStringView type = attributes.value(u"type"_s);
    const QStringView hash = attributes.value(u"hash"_s);
    return std::any_of(resources.begin(), resources.end(), [&](const edam::Resource &resource) {
        const QByteArray body = QByteArray::fromStdString(resource.data.body);
        const QByteArray md5 = QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
        // toHex() gives lower-case digits and the comparison is exact, so a hash in upper case
        // matches no resource.
        return resource.mime == type.toString().toStdString() && hash == QLatin1StringView(md5);
    });
}

bool isAllowed(const QXmlStreamReader &reader, const edam::Note &note)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (ForbiddenElements.contains(reader.name().toString().toLower()) ||
        std::any_of(attributes.begin(), attributes.end(), isForbidden))
        return false;
    return reader.name() != u"en-media" || refersToResource(attributes, note.resources);
}

} // namespace

bool isEnml(const edam::Note &note)
{
    QXmlStreamReader reader(QByteArray::fromStdString(note.content));
    // Empty content has no start element and fails here. The root is checked now because the loop
    // below starts after it.
    if (!reader.readNextStartElement() || reader.name() != u"en-note" || !isAllowed(reader, note))
        return false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !isAllowed(reader, note))
            return false;
    }
    // atEnd() is also true after a parse error, so only this tells malformed XML from a proper
    // end.
    return !reader.hasError();
}

} // namespace standin
