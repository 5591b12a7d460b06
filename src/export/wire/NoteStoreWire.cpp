/*
 * Converts between the program's types and Thrift's, with a memory buffer in place of a
 * connection. encode() lets a function write a request into the buffer and returns the bytes;
 * decode() fills the buffer with an answer, lets a function read it, and turns Thrift's exceptions
 * into a NoteStoreError. The refusal functions choose the error's kind, on which it depends
 * whether the user must sign in again, and compose its text.
 */
#include "export/wire/NoteStoreWire.h"

#include "export/wire/CheckedProtocol.h"
#include "records/Lookup.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

using namespace Qt::StringLiterals;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;

namespace {

/// Far more than the notebooks that an account can have.
constexpr int LONGEST_LIST = 10'000;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;

struct Reason {
    int code;
    QLatin1StringView text;
};

// A code that is not listed is still reported, by its number.
constexpr Reason REASONS[] = {
    {edam::ErrorCode::BAD_DATA_FORMAT, "Bad data format"_L1},
    {edam::ErrorCode::PERMISSION_DENIED, "Permission denied"_L1},
    {edam::ErrorCode::LIMIT_REACHED, "Limit reached"_L1},
    {edam::ErrorCode::QUOTA_REACHED, "Quota reached"_L1},
    {edam::ErrorCode::INVALID_AUTH, "Invalid authentication"_L1},
    {edam::ErrorCode::AUTH_EXPIRED, "Authentication expired"_L1},
    {edam::ErrorCode::DATA_CONFLICT, "Data conflict"_L1},
    {edam::ErrorCode::ENML_VALIDATION, "ENML validation failed"_L1},
    {edam::ErrorCode::RATE_LIMIT_REACHED, "Rate limit reached"_L1},
};

// An invalid login with the detail "authenticationToken" gives "Invalid authentication:
// authenticationToken"; an unlisted code 99 without detail gives "Service error 99".
QString refusalText(int code, const std::string &detail)
{
    const Reason *reason = findBy(REASONS, &Reason::code, code);
    QString text = reason ? QString(reason->text) : u"Service error %1"_s.arg(code);
    if (!detail.empty())
        text += u": "_s + QString::fromStdString(detail);
    return text;
}

NoteStoreError userRefusal(const edam::EDAMUserException &exception)
{
    const int code = exception.errorCode;
    // A token that was revoked, or that never opened this note store, stays refused.
    const bool refusedToken = (code == edam::ErrorCode::INVALID_AUTH || code == edam::ErrorCode::PERMISSION_DENIED) &&
                              exception.parameter == "authenticationToken";
    // The kind decides the token's fate: PublishEvernote drops a refused one but not an expired
    // one. A denied permission about any other parameter is Other and leaves the token alone.
    const auto kind = code == edam::ErrorCode::AUTH_EXPIRED ? NoteStoreError::AuthExpired
                      : refusedToken                        ? NoteStoreError::TokenRefused
                                                            : NoteStoreError::Other;
    return {kind, refusalText(code, exception.parameter)};
}

/// A whole number of units that is at least `seconds` long.
int unitsOf(int seconds, int unit)
{
    // Rounds up, so that nobody is told to come back too early: 120 seconds are 2 minutes, 121 are
    // 3. Adding unit - 1 before the division would overflow for a very large number.
    return seconds / unit + (seconds % unit == 0 ? 0 : 1);
}

/// When the service will take calls again, in the words of the app's other alerts.
QString waitText(int seconds)
{
    // Zero also stands for a refusal that names no duration.
    if (seconds <= 0)
        return u"Please try again later."_s;
    // Hours are the fallback that the shorter ranges below replace. Each unit starts at two of its
    // kind, so only a single second needs the singular: 119 gives "119 seconds", 120 "2 minutes",
    // 7199 "120 minutes", 7200 "2 hours" and 7201 "3 hours".
    QString wait = u"%1 hours"_s.arg(unitsOf(seconds, SECONDS_PER_HOUR));
    if (seconds == 1)
        wait = u"1 second"_s;
    else if (seconds < 2 * SECONDS_PER_MINUTE)
        wait = u"%1 seconds"_s.arg(seconds);
    else if (seconds < 2 * SECONDS_PER_HOUR)
        wait = u"%1 minutes"_s.arg(unitsOf(seconds, SECONDS_PER_MINUTE));
    return u"Please wait %1 and try again."_s.arg(wait);
}

NoteStoreError systemRefusal(const edam::EDAMSystemException &exception)
{
    const int code = exception.errorCode;
    // Unlike userRefusal(), this never reports a refused token, so a system error does not cost
    // the user the sign-in.
    const auto kind = code == edam::ErrorCode::AUTH_EXPIRED ? NoteStoreError::AuthExpired : NoteStoreError::Other;
    if (code != edam::ErrorCode::RATE_LIMIT_REACHED)
        return {kind, refusalText(code, exception.message)};
    // The wait comes before the service's own words, which may be long enough to be cut off.
    QString text = refusalText(code, {}) + u". "_s +
                   waitText(exception.__isset.rateLimitDuration ? exception.rateLimitDuration : 0);
    if (!exception.message.empty())
        text += u' ' + QString::fromStdString(exception.message);
    return {kind, text};
}

// Size, bytes and hash must all come from the same body, since the note's text finds its picture
// by that hash. The hash travels as 16 raw bytes, not as hexadecimal digits.
edam::Resource resourceOf(const NotePicture &picture)
{
    edam::Data data;
    data.__set_size(static_cast<int32_t>(picture.body.size()));
    data.__set_body(picture.body.toStdString());
    data.__set_bodyHash(picture.md5().toStdString());
    edam::ResourceAttributes attributes;
    attributes.__set_fileName(picture.fileName.toStdString());

    edam::Resource resource;
    resource.__set_mime(QString(NotePicture::MIME).toStdString());
    resource.__set_data(data);
    resource.__set_attributes(attributes);
    return resource;
}

} // namespace

QByteArray NoteStoreWire::encode(const Use &write)
{
    // Shared with the protocol, which writes into it, so the bytes can be collected here once
    // `write` has returned.
    const auto buffer = std::make_shared<TMemoryBuffer>();
    edam::NoteStoreClient wire(std::make_shared<TBinaryProtocol>(buffer));
    write(wire);
    return QByteArray::fromStdString(buffer->getBufferAsString());
}

std::optional<NoteStoreError> NoteStoreWire::decode(const QByteArray &answer, const Use &read)
{
    try {
        // Both limits follow from this size: an answer of 500 bytes may claim texts of 500 bytes
        // and lists of 500 elements, one of 50,000 bytes still only 10,000 elements.
        const auto size = static_cast<int32_t>(answer.size());
        const auto buffer = std::make_shared<TMemoryBuffer>();
        buffer->write(reinterpret_cast<const uint8_t *>(answer.constData()), size);
        // Thrift makes room for a text or a list before it reads it, so their claimed lengths need limits.
        edam::NoteStoreClient wire(std::make_shared<CheckedProtocol>(buffer, size, std::min(size, LONGEST_LIST)));
        // Throws both when the service has refused the call and when the bytes make no sense; the
        // handlers below tell these apart.
        read(wire);
        return std::nullopt;
    } catch (const edam::EDAMUserException &exception) {
        return userRefusal(exception);
    } catch (const edam::EDAMSystemException &exception) {
        return systemRefusal(exception);
    } catch (const edam::EDAMNotFoundException &exception) {
        // Only this identifier means that the notebook is gone, which makes PublishEvernote forget
        // its guid and report a retry.
        const bool notebook = exception.identifier == "Note.notebookGuid";
        return NoteStoreError{notebook ? NoteStoreError::NotebookMissing : NoteStoreError::Other,
                              u"Not found: "_s + QString::fromStdString(exception.identifier)};
    } catch (const apache::thrift::TException &) {
        // Has to come last: the service's own exceptions derive from TException too and would
        // otherwise end up here as unreadable answers.
        return brokenAnswer();
    }
}

edam::Note NoteStoreWire::toWire(const NoteContent &content, const QString &notebookGuid)
{
    std::vector<std::string> tags;
    for (const QString &tag : content.tags)
        tags.push_back(tag.toStdString());

    edam::Note note;
    note.__set_title(content.title.toStdString());
    note.__set_content(content.body.toStdString());
    note.__set_notebookGuid(notebookGuid.toStdString());
    note.__set_tagNames(tags);
    // Without a picture the field stays unset and is left out of the request.
    if (content.picture)
        note.__set_resources({resourceOf(*content.picture)});
    return note;
}

std::optional<Notebook> NoteStoreWire::fromWire(const edam::Notebook &notebook)
{
    const QString guid = QString::fromStdString(notebook.guid);
    // The guid will be stored and sent back with later notes, so an empty one or one of more than
    // 36 characters is turned away here. The name is taken as it is.
    if (!isServiceGuid(guid))
        return std::nullopt;
    return Notebook{guid, QString::fromStdString(notebook.name)};
}

// Shared by decode() and by the readers that find an unusable guid, so that the user sees the same
// words for both.
NoteStoreError NoteStoreWire::brokenAnswer()
{
    return {.text = u"The service's answer could not be read"_s};
}
