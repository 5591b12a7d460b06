/*
 * Checks notes and notebook names and reports the first broken rule by throwing through refuse(),
 * so a check that returns has passed. Names share isAcceptable(), content goes to isEnml(), and
 * attached data is compared with its declared size and hash.
 */
#include "standins/evernote/NoteRules.h"

#include "standins/evernote/Enml.h"

#include <QCryptographicHash>
#include <QList>
#include <QString>

#include <algorithm>

namespace standin {
namespace {

constexpr qsizetype MaxTitleLength = 255;
constexpr qsizetype MaxNameLength = 100;

bool isAcceptable(const std::string &utf8, qsizetype maxLength)
{
    const QString text = QString::fromStdString(utf8);
    const auto isForbidden = [](QChar character) {
        const QChar::Category category = character.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    };
    // Invalid UTF-8 does not survive the round trip through QString and so fails the comparison.
    // Length counts code points: an emoji stored as two QChars counts once.
    return !text.isEmpty() && text.toStdString() == utf8 && text.toUcs4().size() <= maxLength &&
           text == text.trimmed() && std::none_of(text.begin(), text.end(), isForbidden);
}

void checkData(const edam::Data &data)
{
    const QByteArray body = QByteArray::fromStdString(data.body);
    if (data.size != body.size())
        refuse(edam::ErrorCode::BAD_DATA_FORMAT, "Data.size");
    // This is the raw digest of 16 bytes, not the hexadecimal form that `en-media` uses.
    if (data.bodyHash != QCryptographicHash::hash(body, QCryptographicHash::Md5).toStdString())
        refuse(edam::ErrorCode::BAD_DATA_FORMAT, "Data.bodyHash");
}

} // namespace

// Never returns. The duration is used only for RATE_LIMIT_REACHED, and the parameter only for the
// other codes.
void refuse(int errorCode, const std::string &parameter, int rateLimitDuration)
{
    if (errorCode == edam::ErrorCode::RATE_LIMIT_REACHED) {
        edam::EDAMSystemException exception;
        exception.__set_errorCode(errorCode);
        exception.__set_rateLimitDuration(rateLimitDuration);
        throw edam::EDAMSystemException(exception);
    }
    edam::EDAMUserException exception;
    exception.__set_errorCode(errorCode);
    exception.__set_parameter(parameter);
    throw edam::EDAMUserException(exception);
}

void checkNote(const edam::Note &note)
{
    if (!isAcceptable(note.title, MaxTitleLength))
        refuse(edam::ErrorCode::BAD_DATA_FORMAT, "Note.title");
    for (const std::string &tag : note.tagNames) {
        // A comma is refused because stored tags are joined with it: "a,b" would come back as two
        // tags.
        if (!isAcceptable(tag, MaxNameLength) || tag.find(',') != std::string::npos)
            refuse(edam::ErrorCode::BAD_DATA_FORMAT, "Tag.name");
    }
    if (!isEnml(note))
        refuse(edam::ErrorCode::ENML_VALIDATION, "Note.content");
    for (const edam::Resource &resource : note.resources)
        checkData(resource.data);
}

void checkNotebookName(const std::string &name)
{
    if (!isAcceptable(name, MaxNameLength))
        refuse(edam::ErrorCode::BAD_DATA_FORMAT, "Notebook.name");
}

} // namespace standin
