#pragma once

#include "export/NoteStoreClient.h"

/// The note store's calls as the bytes of a request, and its answers read from bytes that nobody vouches for.
///
/// This is Thrift, in a module of its own that the first call loads, so that the program starts without Thrift and
/// the TLS library behind it. Its functions use nothing of the program's but its headers.
struct NoteStoreCodec {
    using Answer = std::optional<NoteStoreError>;

    QByteArray (*listNotebooks)(const QString &token);
    QByteArray (*createNotebook)(const QString &token, const QString &name);
    QByteArray (*createNote)(const QString &token, const NoteContent &content, const QString &notebookGuid);
    /// None when the answer holds what was asked for; a notebook without a guid that the service could have given
    /// makes a broken answer.
    Answer (*readNotebooks)(const QByteArray &answer, QList<Notebook> &notebooks);
    Answer (*readNotebook)(const QByteArray &answer, Notebook &notebook);
    Answer (*readNote)(const QByteArray &answer);

    /// The module's codec; null when the module cannot be loaded.
    [[nodiscard]] static const NoteStoreCodec *get();
};
