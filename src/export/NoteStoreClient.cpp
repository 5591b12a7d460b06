/*
 * Turns each operation of the note store into one HTTP POST and brings its outcome back through
 * callbacks. The public methods give call() a pair of functions: one encodes the request with the
 * codec, the other decodes the answer and runs the caller's callback if there is no error.
 * Failures found before sending, lost answers and refusals by the service all pass through fail(),
 * which cleans the text before the owner hears of it.
 */
#include "export/NoteStoreClient.h"

#include "export/NoteStoreCodec.h"
#include "export/ServiceAddress.h"

using namespace Qt::StringLiterals;

namespace {
// Counted in QString's UTF-16 units, after the white space has been collapsed.
constexpr int LONGEST_ERROR_TEXT = 300;
}

NoteStoreClient::NoteStoreClient(HttpClient &http, QUrl address, QString token, Failed failed)
    : _http(http), _address(std::move(address)), _token(std::move(token)), _failed(std::move(failed))
{
}

// The function `write` runs before this returns, while `read` is copied and runs when the answer
// comes. So `write` may refer to the caller's arguments, but whatever `read` needs must be
// captured by value.
void NoteStoreClient::call(
    Effect effect, const std::function<QByteArray(const NoteStoreCodec &)> &write,
    const std::function<std::optional<NoteStoreError>(const NoteStoreCodec &, const QByteArray &)> &read)
{
    const NoteStoreCodec *codec = NoteStoreCodec::get();
    if (!codec) {
        // Reported later rather than from here, so that the owner never hears of a failure while
        // it is still inside its own call.
        callLater(this, [this] { fail({.text = u"The note store's part of Solvane is missing"_s}); });
        return;
    }
    if (!ServiceAddress::isSafe(_address)) {
        callLater(this, [this] { fail({.text = u"There is no secure address of the note store"_s}); });
        return;
    }
    const HttpRequest request{.method = "POST",
                              .url = _address,
                              .contentType = "application/x-thrift",
                              .body = write(*codec),
                              .atMostOnce = effect == Effect::Makes,
                              .deadline = LONGEST_CALL};
    _http.send(request, this, [this, codec, read](const HttpResult &answer) {
        // Used only when there is a fault in place of an answer. An answer that did arrive goes to
        // `read`, whose error keeps its own kind.
        const auto lost = answer.mayHaveTakenEffect ? NoteStoreError::MayHaveTakenEffect : NoteStoreError::Other;
        if (const auto error = answer.fault ? NoteStoreError{lost, *answer.fault} : read(*codec, answer.body))
            fail(*error);
    });
}

// The token is replaced before the text is cut: a cut through the middle of it would leave a piece
// that the replacement no longer matches.
void NoteStoreClient::fail(NoteStoreError error) const
{
    // The service's own words may quote what it was sent.
    error.text = error.text.replace(_token, u"..."_s).simplified().left(LONGEST_ERROR_TEXT);
    _failed(error);
}

void NoteStoreClient::listNotebooks(const std::function<void(const QList<Notebook> &)> &listed)
{
    call(
        Effect::None, [this](const NoteStoreCodec &codec) { return codec.listNotebooks(_token); },
        [listed](const NoteStoreCodec &codec, const QByteArray &answer) {
            QList<Notebook> notebooks;
            auto error = codec.readNotebooks(answer, notebooks);
            if (!error)
                listed(notebooks);
            return error;
        });
}

void NoteStoreClient::createNotebook(const QString &name, const std::function<void(const Notebook &)> &created)
{
    call(
        Effect::Makes, [this, &name](const NoteStoreCodec &codec) { return codec.createNotebook(_token, name); },
        [created](const NoteStoreCodec &codec, const QByteArray &answer) {
            Notebook notebook;
            auto error = codec.readNotebook(answer, notebook);
            if (!error)
                created(notebook);
            return error;
        });
}

void NoteStoreClient::createNote(const NoteContent &content, const QString &notebookGuid,
                                 const std::function<void()> &created)
{
    call(
        Effect::Makes,
        [this, &content, &notebookGuid](const NoteStoreCodec &codec) {
            return codec.createNote(_token, content, notebookGuid);
        },
        [created](const NoteStoreCodec &codec, const QByteArray &answer) {
            // The note that the service sends back is not kept; that it can be read is the proof
            // of success.
            auto error = codec.readNote(answer);
            if (!error)
                created();
            return error;
        });
}
