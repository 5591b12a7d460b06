#pragma once

#include "export/NoteContent.h"

namespace edam {
class NoteStoreClient;
}

struct Notebook {
    /// The service's guids are never longer.
    static constexpr qsizetype LONGEST_GUID = 36;

    QString guid;
    QString name;
};

/// Whether the text can be a guid that the service gave.
[[nodiscard]] bool isServiceGuid(const QString &text);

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
    using Wire = edam::NoteStoreClient;

    enum class Effect { None, Makes };

    template <class Result>
    void call(Effect effect, const std::function<void(Wire &)> &write, void (Wire::*read)(Result &),
              const std::function<void(const Result &)> &done);
    void fail(NoteStoreError error) const;

    HttpClient &_http;
    QUrl _address;
    QString _token;
    Failed _failed;
};
