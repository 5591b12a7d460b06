/*
 * Answers one Thrift call from the bytes of an HTTP body. The generated processor decodes the body
 * from one memory buffer, calls a method of a Calls object made for that request, and writes the
 * result or the exception it threw to a second buffer, which becomes the response. Every method
 * admits the token first, and the two that create something check their argument before they
 * change the service, so a refused call adds no notebook or note.
 */
#include "standins/evernote/NoteStoreCalls.h"

#include "standins/evernote/Evernote.h"
#include "standins/evernote/NoteRules.h"

#include <edam/NoteStore.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;

namespace standin {
namespace {

// 32 MiB, or 33,554,432 bytes; a body of exactly this size still passes.
constexpr qsizetype MaxCallSize = 32 << 20;
// A list that claims more elements than this makes the reader throw before it reads them.
constexpr int MaxListLength = 1000;

edam::Notebook toWire(const Notebook &notebook)
{
    // The generated setters also mark a field as present; an optional field that is merely
    // assigned would be left out of the answer.
    edam::Notebook wire;
    wire.__set_guid(notebook.guid.toStdString());
    wire.__set_name(notebook.name.toStdString());
    return wire;
}

Note fromWire(const edam::Note &wire)
{
    // The note gets a new guid here, whatever guid the caller sent, so sending the same note twice
    // makes two notes.
    Note note{newGuid(), QString::fromStdString(wire.notebookGuid), QString::fromStdString(wire.title),
              QString::fromStdString(wire.content)};
    for (const std::string &tag : wire.tagNames)
        note.tags.append(QString::fromStdString(tag));
    for (const edam::Resource &resource : wire.resources) {
        note.pictures.append({QString::fromStdString(resource.attributes.fileName),
                              QString::fromStdString(resource.mime), QByteArray::fromStdString(resource.data.body)});
    }
    return note;
}

/// The three calls, as the generated processor wants them.
class Calls : public edam::NoteStoreIf {
public:
    explicit Calls(Evernote &service) : _service(service) {}

    void listNotebooks(std::vector<edam::Notebook> &notebooks, const std::string &token) override
    {
        admit(token);
        for (const Notebook &notebook : _service.notebooks())
            notebooks.push_back(toWire(notebook));
    }

    void createNotebook(edam::Notebook &created, const std::string &token, const edam::Notebook &notebook) override
    {
        // The order decides which error a caller sees: first the token, then the form of the name,
        // then a name already in use.
        admit(token);
        checkNotebookName(notebook.name);
        // Names are told apart without regard to letter case.
        if (hasNotebook(&Notebook::name, notebook.name, Qt::CaseInsensitive))
            refuse(edam::ErrorCode::DATA_CONFLICT, "Notebook.name");
        created = toWire(_service.addNotebook(QString::fromStdString(notebook.name)));
    }

    void createNote(edam::Note &created, const std::string &token, const edam::Note &wire) override
    {
        admit(token);
        checkNote(wire);
        if (!hasNotebook(&Notebook::guid, wire.notebookGuid)) {
            // An unknown notebook has an exception type of its own: the identifier names the
            // field, the key carries the value that was not found.
            edam::EDAMNotFoundException exception;
            exception.__set_identifier("Note.notebookGuid");
            exception.__set_key(wire.notebookGuid);
            throw edam::EDAMNotFoundException(exception);
        }
        // Converted once and kept, because each conversion makes another guid and the answer must
        // name the stored one.
        const Note note = fromWire(wire);
        _service.addNote(note);
        created.__set_guid(note.guid.toStdString());
        created.__set_title(wire.title);
        created.__set_notebookGuid(wire.notebookGuid);
    }

private:
    // Returns only if the service admits the token; otherwise refuse throws, which ends the
    // calling method too.
    void admit(const std::string &token)
    {
        if (const auto refusal = _service.admit(QString::fromStdString(token)))
            refuse(refusal->errorCode, refusal->parameter.toStdString(), refusal->rateLimitDuration);
    }

    bool hasNotebook(QString Notebook::*field, const std::string &value,
                     Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
    {
        // Kept in a local so that both iterators below belong to the same list.
        const QList<Notebook> notebooks = _service.notebooks();
        const QString wanted = QString::fromStdString(value);
        return std::any_of(notebooks.begin(), notebooks.end(), [&](const Notebook &notebook) {
            return (notebook.*field).compare(wanted, sensitivity) == 0;
        });
    }

    Evernote &_service;
};

} // namespace

Response answerNoteStoreCall(Evernote &service, const Request &request)
{
    if (request.call.isEmpty() || request.body.size() > MaxCallSize)
        return plainText(Status::BadRequest, u"Not a note store call."_s);
    try {
        const auto input = std::make_shared<TMemoryBuffer>();
        const auto output = std::make_shared<TMemoryBuffer>();
        // The size check above also keeps the length within the 32 bits that the buffer takes. An
        // empty body gets past it, but the first read then throws.
        input->write(reinterpret_cast<const uint8_t *>(request.body.constData()), request.body.size());
        // No text can be longer than the call that holds it, whatever length it claims.
        const auto reader = std::make_shared<TBinaryProtocol>(input, request.body.size(), MaxListLength,
                                                              /*strict_read=*/true, /*strict_write=*/true);
        edam::NoteStoreProcessor processor(std::make_shared<Calls>(service));
        // False means that the message is not a call. An unknown method name still yields true,
        // with an exception written as the answer.
        if (!processor.process(reader, std::make_shared<TBinaryProtocol>(output), nullptr))
            return plainText(Status::BadRequest, u"Not a note store call."_s);
        // Refusals thrown by Calls also leave with this status, since they are part of the Thrift
        // answer.
        return {Status::Ok, QByteArray::fromStdString(output->getBufferAsString()), ThriftContentType};
    } catch (const apache::thrift::TException &exception) {
        return plainText(Status::BadRequest, QString::fromUtf8(exception.what()));
    }
}

} // namespace standin
