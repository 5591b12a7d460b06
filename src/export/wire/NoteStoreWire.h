#pragma once

#include "export/NoteStoreClient.h"

#include <edam/NoteStore.h>

/// Turns calls of the note store into bytes, and bytes that nobody vouches for into results or errors.
namespace NoteStoreWire {
using Use = std::function<void(edam::NoteStoreClient &)>;

[[nodiscard]] QByteArray encode(const Use &write);
/// Whatever the bytes claim, reading them takes little more memory than they do.
[[nodiscard]] std::optional<NoteStoreError> decode(const QByteArray &answer, const Use &read);

[[nodiscard]] edam::Note toWire(const NoteContent &content, const QString &notebookGuid);
/// None when the notebook has no guid that the service could have given it.
[[nodiscard]] std::optional<Notebook> fromWire(const edam::Notebook &notebook);
/// What an answer that the service cannot have sent fails with.
[[nodiscard]] NoteStoreError brokenAnswer();
} // namespace NoteStoreWire
