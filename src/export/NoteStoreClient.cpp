#include "export/NoteStoreClient.h"

#include "export/NoteStoreWire.h"
#include "export/ServiceAddress.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int LONGEST_ERROR_TEXT = 300;
}

NoteStoreClient::NoteStoreClient(HttpClient &http, QUrl address, QString token, Failed failed)
    : _http(http), _address(std::move(address)), _token(std::move(token)), _failed(std::move(failed))
{
}

bool isServiceGuid(const QString &text)
{
    return !text.isEmpty() && text.size() <= Notebook::LONGEST_GUID;
}

template <class Result>
void NoteStoreClient::call(Effect effect, const std::function<void(Wire &)> &write, void (Wire::*read)(Result &),
                           const std::function<void(const Result &)> &done)
{
    if (!ServiceAddress::isSafe(_address)) {
        callLater(this, [this] { fail({.text = u"There is no secure address of the note store"_s}); });
        return;
    }
    const HttpRequest request{.method = "POST",
                              .url = _address,
                              .contentType = "application/x-thrift",
                              .body = NoteStoreWire::encode(write),
                              .atMostOnce = effect == Effect::Makes,
                              .deadline = LONGEST_CALL};
    _http.send(request, this, [this, read, done](const HttpResult &answer) {
        Result result;
        const auto lost = answer.mayHaveTakenEffect ? NoteStoreError::MayHaveTakenEffect : NoteStoreError::Other;
        const auto error = answer.fault ? NoteStoreError{lost, *answer.fault}
                                        : NoteStoreWire::decode(answer.body, [&](Wire &wire) { (wire.*read)(result); });
        if (error)
            fail(*error);
        else
            done(result);
    });
}

void NoteStoreClient::fail(NoteStoreError error) const
{
    // The service's own words may quote what it was sent.
    error.text = error.text.replace(_token, u"..."_s).simplified().left(LONGEST_ERROR_TEXT);
    _failed(error);
}

void NoteStoreClient::listNotebooks(const std::function<void(const QList<Notebook> &)> &listed)
{
    using List = std::vector<edam::Notebook>;
    call<List>(
        Effect::None, [this](Wire &wire) { wire.send_listNotebooks(_token.toStdString()); }, &Wire::recv_listNotebooks,
        [this, listed](const List &list) {
            QList<Notebook> notebooks;
            for (const edam::Notebook &notebook : list) {
                const auto read = NoteStoreWire::fromWire(notebook);
                if (!read)
                    return fail(NoteStoreWire::brokenAnswer());
                notebooks.append(*read);
            }
            listed(notebooks);
        });
}

void NoteStoreClient::createNotebook(const QString &name, const std::function<void(const Notebook &)> &created)
{
    edam::Notebook notebook;
    notebook.__set_name(name.toStdString());
    call<edam::Notebook>(
        Effect::Makes, [&](Wire &wire) { wire.send_createNotebook(_token.toStdString(), notebook); },
        &Wire::recv_createNotebook,
        [this, created](const edam::Notebook &made) {
            const auto read = NoteStoreWire::fromWire(made);
            if (!read)
                return fail(NoteStoreWire::brokenAnswer());
            created(*read);
        });
}

void NoteStoreClient::createNote(const NoteContent &content, const QString &notebookGuid,
                                 const std::function<void()> &created)
{
    const edam::Note note = NoteStoreWire::toWire(content, notebookGuid);
    call<edam::Note>(
        Effect::Makes, [&](Wire &wire) { wire.send_createNote(_token.toStdString(), note); }, &Wire::recv_createNote,
        [created](const edam::Note &) { created(); });
}
