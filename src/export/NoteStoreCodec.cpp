/*
 * Looks up the entry function of the codec's module once, keeps the result even when it is null,
 * and calls it on each request.
 */
#include "export/NoteStoreCodec.h"

#include "platform/Modules.h"

const NoteStoreCodec *NoteStoreCodec::get()
{
    using Get = const NoteStoreCodec *(*)();
    static const auto codec =
        reinterpret_cast<Get>(Modules::resolve(QStringLiteral(SOLVANE_NOTE_STORE_INSTALLED),
                                               QStringLiteral(SOLVANE_NOTE_STORE_BUILT), "solvaneNoteStoreCodec"));
    return codec ? codec() : nullptr;
}
