#pragma once

#include "standins/evernote/OAuth.h"

#include <QDir>

namespace standin {

class Database;

/// A notebook as the service holds it.
struct Notebook {
    QString guid;
    QString name;
};

/// A file attached to a note.
struct Picture {
    QString fileName;
    QString mime;
    QByteArray body; ///< Its size and MD5 were checked on arrival.
};

/// A note as the service holds it.
struct Note {
    QString guid;
    QString notebookGuid;
    QString title;
    QString content;
    QStringList tags = {};
    QList<Picture> pictures = {};
};

/// Why the service turns a call down.
struct Refusal {
    int errorCode;
    QString parameter = QStringLiteral("authenticationToken"); ///< What was wrong.
    int rateLimitDuration = 60;                                ///< Seconds, when the rate limit is reached.
};

/// A new guid in the service's own form, 36 characters long.
QString newGuid();

/// The Evernote service with a single account, which every token opens.
class Evernote {
public:
    Evernote(Database &database, const QDir &dataFolder, const QString &baseUrl);
    Q_DISABLE_COPY_MOVE(Evernote)

    /// Answers the requests that are meant for this service.
    std::optional<Response> handle(const Request &request);

    [[nodiscard]] QString noteStoreUrl() const { return _noteStoreUrl; }
    void setConsumer(const QString &key, const QString &secret) { _oauth.setConsumer(key, secret); }

    /// A valid access token, as an authorisation would end with.
    QString issueToken();
    void expireTokens();
    /// Forgets every token, as when the user takes back the access that was granted.
    void revokeTokens();
    /// Makes the next note store call fail so.
    void failNextCall(const Refusal &refusal) { _nextRefusal = refusal; }
    /// Makes the next note store call fail with this error code, for the token.
    void failNextCall(int errorCode) { failNextCall(Refusal{errorCode}); }
    /// Why a call with this token is turned down, if it is; uses up a failure that was asked for.
    std::optional<Refusal> admit(const QString &token);

    [[nodiscard]] QList<Notebook> notebooks() const;
    /// A test may give a guid that the service would never make.
    Notebook addNotebook(const QString &name, const QString &guid = {});
    /// Deletes every notebook with its notes.
    void deleteNotebooks();

    /// In order of arrival.
    [[nodiscard]] QList<Note> notes() const;
    /// Keeps the note, and writes a copy for people to look at into "notes/GUID/" of the data folder.
    void addNote(const Note &note);

private:
    Database &_database;
    QDir _notesFolder;
    QString _noteStoreUrl;
    OAuth _oauth;
    std::optional<Refusal> _nextRefusal;
};

} // namespace standin
