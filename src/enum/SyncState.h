#pragma once

/// How a stored record stands with the sync server. The numbers are those of the `onserver` columns.
enum class SyncState { InStep = 0, Created = 1, Changed = 2, Deleted = 3 };

/// Whether the record holds a change, other than its deletion, that the server has yet to receive.
constexpr bool isUnsent(SyncState state)
{
    return state == SyncState::Created || state == SyncState::Changed;
}
