/*
 * Publishes to Evernote in a chain of steps that each wait for the one before. publishStart()
 * reads the token and makes the client, checkPublishReady() settles which notebook to use, and
 * publishNote() sends a note into it. The notebook's guid comes from memory, from the settings, or
 * from listing the notebooks and making one if none fits. Each request first sets _errorCode, by
 * which onError() names the failed operation, so a second request should wait until the first has
 * ended.
 */
#include "export/PublishEvernote.h"

#include "enum/Setting.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
constexpr auto TOKEN_ENTRY = "evernote"_L1;
}

PublishEvernote::PublishEvernote(const Context &context, EventDispatcher &dispatcher)
    : Publish(context, dispatcher, SERVICE_TYPE)
{
}

void PublishEvernote::storeAccess(const Context &context, const QString &token, const QString &noteStoreUrl)
{
    // The setting holds the entry's name, never the secret, and publishStart() takes its presence
    // as the sign that somebody has signed in.
    context.platform.credentials->write(TOKEN_ENTRY, token, &context.mobile, {});
    context.mobile.setPersistenceProperty(Setting::EVERNOTE_TOKEN, TOKEN_ENTRY);
    // Without a new address, the one already stored stays in use.
    if (!noteStoreUrl.isEmpty())
        context.mobile.setPersistenceProperty(Setting::EVERNOTE_NOTE_STORE, noteStoreUrl);
}

void PublishEvernote::dropAccess()
{
    // The keyring's entry is emptied rather than deleted: an empty secret reads as none.
    _context.platform.credentials->write(TOKEN_ENTRY, {}, &_context.mobile, {});
    // publishStart() looks at this setting first, so once it is empty a sign-in is requested
    // without a read of the credential store.
    _context.mobile.setPersistenceProperty(Setting::EVERNOTE_TOKEN, {});
}

void PublishEvernote::publishStart(int numToPublish)
{
    initialize(numToPublish);
    if (!serializeReadData(Setting::EVERNOTE_TOKEN)) {
        dispatchAuthRequest();
        return;
    }
    _context.platform.credentials->read(TOKEN_ENTRY, this, [this](const std::optional<QString> &token) {
        if (!token || token->isEmpty()) {
            dispatchAuthRequest();
            return;
        }
        // A missing address gives an empty URL. That is not refused here but by the client's first
        // call, which then ends in onError().
        const QUrl address(serializeReadData(Setting::EVERNOTE_NOTE_STORE).value_or(QString()));
        _noteStore = std::make_unique<NoteStoreClient>(*_context.platform.http, address, *token,
                                                       [this](const NoteStoreError &error) { onError(error); });
        // The client exists before this report, so a listener may answer it with
        // checkPublishReady(). The report also sets the count back to zero.
        dispatchInfo();
    });
}

bool PublishEvernote::checkPublishReady(bool force)
{
    if (!_noteStore)
        return false;
    // A forced check forgets the guid and passes over the stored one, so the notebooks are listed
    // anew. Otherwise the settings are read only when memory holds no guid.
    if (force)
        _notebookGuid.reset();
    else if (!_notebookGuid)
        _notebookGuid = storedGuid();
    if (_notebookGuid)
        return true;

    _errorCode = LIST_NOTEBOOKS;
    dispatchProgress(u"Getting list of Notebooks on Evernote..."_s);
    _noteStore->listNotebooks([this](const QList<Notebook> &notebooks) { onSuccessListNotebooks(notebooks); });
    return false;
}

std::optional<QString> PublishEvernote::storedGuid() const
{
    // One that a broken answer left behind would fail every note.
    const std::optional<QString> guid = serializeReadData(NOTEBOOK_NAME);
    return guid && isServiceGuid(*guid) ? guid : std::nullopt;
}

void PublishEvernote::onSuccessListNotebooks(const QList<Notebook> &notebooks)
{
    // The service holds one notebook of a name in any letter case, and would refuse to make a second one.
    auto found = std::ranges::find(notebooks, QString(NOTEBOOK_NAME), &Notebook::name);
    // An exact match wins; only without one is the letter case ignored. An account that has just
    // "SOLVANE" therefore gets its notes there.
    if (found == notebooks.end()) {
        found = std::ranges::find_if(notebooks, [](const Notebook &notebook) {
            return notebook.name.compare(NOTEBOOK_NAME, Qt::CaseInsensitive) == 0;
        });
    }
    if (found != notebooks.end()) {
        takeNotebook(*found);
        return;
    }
    _errorCode = CREATE_NOTEBOOK;
    _noteStore->createNotebook(NOTEBOOK_NAME, [this](const Notebook &notebook) { takeNotebook(notebook); });
}

void PublishEvernote::takeNotebook(const Notebook &notebook)
{
    // Set before dispatchReady(), because publishNote() does nothing without it and a listener may
    // publish as soon as it hears the event.
    _notebookGuid = notebook.guid;
    _context.mobile.setPersistenceProperty(NOTEBOOK_NAME, notebook.guid);
    dispatchReady();
}

void PublishEvernote::publishNote(const PublishEntry &entry)
{
    // An entry handed over before a notebook is settled, or after a failure has cleared it, is
    // skipped without an event.
    if (!_notebookGuid)
        return;
    _errorCode = CREATE_NOTE;
    const NoteContent content = NoteContent::of(entry, readPicture(entry.imageFile));
    // Kept for mayHaveBeenMade(), which may need the title after the content itself is gone.
    _noteTitle = content.title;
    _noteStore->createNote(content, *_notebookGuid, [this] { dispatchInfo(true); });
}

std::optional<NotePicture> PublishEvernote::readPicture(const QString &fileName) const
{
    QFile file(_context.mobile.getTemporaryFile(fileName));
    // A picture that cannot be opened does not stop the note, which then goes out without one.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return NotePicture{fileName, file.readAll()};
}

void PublishEvernote::onError(const NoteStoreError &error)
{
    PublishEvent report{
        .type = PublishEvent::PUBLISH_REQUEST_FAILURE, .errorInfo = error.text, .errorCode = _errorCode};
    if (error.kind == NoteStoreError::AuthExpired) {
        report.type = PublishEvent::PUBLISH_REQUIRE_AUTH;
    } else if (error.kind == NoteStoreError::TokenRefused) {
        // Kept, it would fail every later run in the same way, and leave the user no way to sign in again.
        dropAccess();
        report.type = PublishEvent::PUBLISH_REQUIRE_AUTH;
    } else if (error.kind == NoteStoreError::MayHaveTakenEffect) {
        report.errorInfo = mayHaveBeenMade(error.text);
    } else if (error.kind == NoteStoreError::NotebookMissing) {
        // With the stored guid gone as well, the retry has to list the notebooks again instead of
        // finding the same dead one.
        _context.mobile.setPersistenceProperty(NOTEBOOK_NAME, {});
        report.type = PublishEvent::PUBLISH_RETRY;
    }
    // Cleared before the report, so that a listener has to pass checkPublishReady() again before
    // it publishes. After other failures that check can take the guid straight from the settings.
    _notebookGuid.reset();
    dispatch(report);
}

QString PublishEvernote::mayHaveBeenMade(const QString &reason) const
{
    // Sent again, a note would be there twice. A notebook would not: the next run finds it.
    if (_errorCode == CREATE_NOTE) {
        return u"%1, so \"%2\" may have been published. Please look in Evernote before publishing it again."_s.arg(
            reason, _noteTitle);
    }
    return u"%1, so the notebook \"%2\" may have been made. Publishing again will use it."_s.arg(reason, NOTEBOOK_NAME);
}
