// A module of its own, loaded with the first call of the note store, so that the program starts without Thrift.

#include "export/NoteStoreCodec.h"
#include "export/wire/NoteStoreWire.h"

namespace {

using Wire = edam::NoteStoreClient;

// Thrift's client splits a call into a send_ and a recv_ half. The request functions here use only
// the first and the readers only the second, since the HTTP exchange between them belongs to the
// program.
QByteArray listNotebooks(const QString &token)
{
    return NoteStoreWire::encode([&](Wire &wire) { wire.send_listNotebooks(token.toStdString()); });
}

QByteArray createNotebook(const QString &token, const QString &name)
{
    edam::Notebook notebook;
    // The setter also marks the field as present; an optional field that is merely assigned would
    // not be written.
    notebook.__set_name(name.toStdString());
    return NoteStoreWire::encode([&](Wire &wire) { wire.send_createNotebook(token.toStdString(), notebook); });
}

QByteArray createNote(const QString &token, const NoteContent &content, const QString &notebookGuid)
{
    const edam::Note note = NoteStoreWire::toWire(content, notebookGuid);
    return NoteStoreWire::encode([&](Wire &wire) { wire.send_createNote(token.toStdString(), note); });
}

NoteStoreCodec::Answer readNotebooks(const QByteArray &answer, QList<Notebook> &notebooks)
{
    std::vector<edam::Notebook> list;
    if (auto error = NoteStoreWire::decode(answer, [&](Wire &wire) { wire.recv_listNotebooks(list); }))
        return error;
    for (const edam::Notebook &notebook : list) {
        const auto read = NoteStoreWire::fromWire(notebook);
        // One unusable notebook spoils the whole answer. Those before it are already in
        // `notebooks`, so the caller must not use the list when an error is returned.
        if (!read)
            return NoteStoreWire::brokenAnswer();
        notebooks.append(*read);
    }
    return std::nullopt;
}

NoteStoreCodec::Answer readNotebook(const QByteArray &answer, Notebook &notebook)
{
    edam::Notebook made;
    if (auto error = NoteStoreWire::decode(answer, [&](Wire &wire) { wire.recv_createNotebook(made); }))
        return error;
    const auto read = NoteStoreWire::fromWire(made);
    if (!read)
        return NoteStoreWire::brokenAnswer();
    // Written only on success, so an error leaves the caller's notebook as it was.
    notebook = *read;
    return std::nullopt;
}

NoteStoreCodec::Answer readNote(const QByteArray &answer)
{
    edam::Note made;
    return NoteStoreWire::decode(answer, [&](Wire &wire) { wire.recv_createNote(made); });
}

// In the order of the struct's members. Their signatures all differ, so two swapped entries would
// not compile.
constexpr NoteStoreCodec CODEC{listNotebooks, createNotebook, createNote, readNotebooks, readNotebook, readNote};

} // namespace

// C linkage keeps the name exactly as NoteStoreCodec::get() looks it up. The signature must match
// the pointer type there, because the cast cannot check it.
extern "C" Q_DECL_EXPORT const NoteStoreCodec *solvaneNoteStoreCodec()
{
    return &CODEC;
}
