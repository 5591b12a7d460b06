/*
 * Keeps tokens, notebooks, notes and pictures in database tables and turns requests into note
 * store calls or OAuth steps. OAuth gets its access tokens from issueToken(), and admit() later
 * judges them by the same table. A note is stored twice: as rows, which notes() reads back, and as
 * files, which nothing here reads again.
 */
#include "standins/evernote/Evernote.h"

#include "standins/Database.h"
#include "standins/evernote/NoteStoreCalls.h"

#include <edam/notestore_types.h>

#include <QUuid>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr QStringView NoteStorePath = u"notestore";
constexpr QChar TagSeparator = u','; // No tag can hold one.

void writeFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    // The folder must exist before the file can be opened. A short write counts as a failure too.
    if (!QDir().mkpath(folder.path()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

void writeCopy(const QDir &folder, const Note &note)
{
    writeFile(folder, u"title-and-tags.txt"_s, (note.title + u"\n\n"_s + note.tags.join(u'\n') + u'\n').toUtf8());
    writeFile(folder, u"content.enml"_s, note.content.toUtf8());
    // The sender's file name is not to be trusted with a path.
    for (int number = 0; const Picture &picture : note.pictures) {
        // Names count from 1: a PNG that comes first becomes "picture-1.png", and any other type
        // in its place "picture-1.bin".
        const QString suffix = picture.mime == u"image/png" ? u"png"_s : u"bin"_s;
        writeFile(folder, u"picture-%1.%2"_s.arg(++number).arg(suffix), picture.body);
    }
}

} // namespace

// `baseUrl` must end in "/", as the path is simply appended. `_noteStoreUrl` is declared before
// `_oauth` because that is built from it.
Evernote::Evernote(Database &database, const QDir &dataFolder, const QString &baseUrl)
    : _database(database), _notesFolder(dataFolder.filePath(u"notes"_s)),
      _noteStoreUrl(baseUrl + NoteStorePath.toString()), _oauth(_noteStoreUrl, [this] { return issueToken(); })
{
    // Existing tables keep their rows. The inserts into the other three tables name no columns, so
    // their values must keep the column order given here.
    _database.run(u"CREATE TABLE IF NOT EXISTS tokens (token PRIMARY KEY, expired DEFAULT 0)"_s);
    _database.run(u"CREATE TABLE IF NOT EXISTS notebooks (guid, name)"_s);
    _database.run(u"CREATE TABLE IF NOT EXISTS notes (guid, notebook, title, content, tags)"_s);
    _database.run(u"CREATE TABLE IF NOT EXISTS pictures (note, filename, mime, body)"_s);
}

std::optional<Response> Evernote::handle(const Request &request)
{
    // Other requests go to OAuth, and an empty result tells the caller that the request is not for
    // this service.
    if (request.is(u"POST", NoteStorePath))
        return answerNoteStoreCall(*this, request);
    return _oauth.handle(request);
}

QString Evernote::issueToken()
{
    const QString token = u"K=access:H="_s + randomCode();
    _database.run(u"INSERT INTO tokens (token) VALUES (?)"_s, {token});
    return token;
}

void Evernote::expireTokens()
{
    // The rows stay, so that admit() can tell an expired token from an unknown one. After
    // revokeTokens() the same token is INVALID_AUTH instead of AUTH_EXPIRED.
    _database.run(u"UPDATE tokens SET expired = 1"_s);
}

void Evernote::revokeTokens()
{
    _database.run(u"DELETE FROM tokens"_s);
}

std::optional<Refusal> Evernote::admit(const QString &token)
{
    // A requested failure comes before the token check, so it hits even a call with an unknown
    // token. The exchange clears it, and the next call is judged normally.
    if (_nextRefusal)
        return std::exchange(_nextRefusal, std::nullopt);
    const Row held = _database.first(u"SELECT expired FROM tokens WHERE token = ?"_s, {token});
    if (held.isEmpty())
        return Refusal{edam::ErrorCode::INVALID_AUTH};
    if (held[u"expired"_s].toBool())
        return Refusal{edam::ErrorCode::AUTH_EXPIRED};
    return std::nullopt;
}

QList<Notebook> Evernote::notebooks() const
{
    QList<Notebook> notebooks;
    for (const Row &row : _database.run(u"SELECT * FROM notebooks ORDER BY rowid"_s))
        notebooks.append({row[u"guid"_s].toString(), row[u"name"_s].toString()});
    return notebooks;
}

QString newGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Notebook Evernote::addNotebook(const QString &name, const QString &guid)
{
    const Notebook notebook{guid.isEmpty() ? newGuid() : guid, name};
    _database.run(u"INSERT INTO notebooks VALUES (?, ?)"_s, {notebook.guid, notebook.name});
    return notebook;
}

void Evernote::deleteNotebooks()
{
    // Tokens stay valid, and the copies in the notes folder are not removed.
    for (const QString &table : {u"notebooks"_s, u"notes"_s, u"pictures"_s})
        _database.run(u"DELETE FROM "_s + table);
}

QList<Note> Evernote::notes() const
{
    QList<Note> notes;
    for (const Row &row : _database.run(u"SELECT * FROM notes ORDER BY rowid"_s)) {
        // Skipping empty parts turns the empty string of an untagged note back into no tags
        // instead of one empty tag; "a,b" gives two.
        Note note{row[u"guid"_s].toString(), row[u"notebook"_s].toString(), row[u"title"_s].toString(),
                  row[u"content"_s].toString(), row[u"tags"_s].toString().split(TagSeparator, Qt::SkipEmptyParts)};
        for (const Row &picture :
             _database.run(u"SELECT * FROM pictures WHERE note = ? ORDER BY rowid"_s, {note.guid})) {
            note.pictures.append(
                {picture[u"filename"_s].toString(), picture[u"mime"_s].toString(), picture[u"body"_s].toByteArray()});
        }
        notes.append(note);
    }
    return notes;
}

void Evernote::addNote(const Note &note)
{
    // The files come first: if writing them throws, no row has been inserted for the note.
    writeCopy(_notesFolder.filePath(note.guid), note);
    _database.run(u"INSERT INTO notes VALUES (?, ?, ?, ?, ?)"_s,
                  {note.guid, note.notebookGuid, note.title, note.content, note.tags.join(TagSeparator)});
    for (const Picture &picture : note.pictures)
        _database.run(u"INSERT INTO pictures VALUES (?, ?, ?, ?)"_s,
                      {note.guid, picture.fileName, picture.mime, picture.body});
}

} // namespace standin
