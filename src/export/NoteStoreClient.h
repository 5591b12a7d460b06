#pragma once

#include "export/NoteContent.h"

struct NoteStoreCodec;

struct Notebook {
    /// The service's guids are never longer.
    static constexpr qsizetype LONGEST_GUID = 36;

    QString guid;
    QString name;
};

/// Whether the text can be a guid that the service gave.
[[nodiscard]] inline bool isServiceGuid(const QString &text)
{
    return !text.isEmpty() && text.size() <= Notebook::LONGEST_GUID;
}

/// Why a call of the note store failed.
struct NoteStoreError {
    enum Kind {
        Other,
        AuthExpired,
        TokenRefused, ///< The service will never take this token again.
        NotebookMissing,
        MayHaveTakenEffect, ///< A call that makes something went out, and its answer was lost.
    };

    Kind kind = Other;
    QString text; ///< Fit to be shown: short, and without the token.
};

/// Speaks Thrift to one user's note store without blocking. Every call ends later, in its own callback or in the
/// client's `Failed`, unless the client is gone by then. A call that makes something is sent at most once.
class NoteStoreClient : public QObject {
public:
    using Failed = std::function<void(const NoteStoreError &)>;

    /// However the answer trickles in, a call that has not ended by then has failed.
    static constexpr std::chrono::minutes LONGEST_CALL{2};

    NoteStoreClient(HttpClient &http, QUrl address, QString token, Failed failed);

    void listNotebooks(const std::function<void(const QList<Notebook> &)> &listed);
    void createNotebook(const QString &name, const std::function<void(const Notebook &)> &created);
    void createNote(const NoteContent &content, const QString &notebookGuid, const std::function<void()> &created);

private:
    enum class Effect { None, Makes };

    /// Sends the request that `write` makes of the codec, and hands the answer to `read`, which gives the error when
    /// there is one.
    void call(Effect effect, const std::function<QByteArray(const NoteStoreCodec &)> &write,
              const std::function<std::optional<NoteStoreError>(const NoteStoreCodec &, const QByteArray &)> &read);
    void fail(NoteStoreError error) const;

    HttpClient &_http;
    QUrl _address;
    QString _token;
    Failed _failed;
};
