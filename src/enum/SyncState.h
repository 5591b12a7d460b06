#pragma once

/// How a stored record stands with the sync server. The numbers are those of the `onserver` columns.
enum class SyncState { InStep = 0, Created = 1, Changed = 2, Deleted = 3 };

// The three conditions that the sync goes by. `TableDAO` spells each for the `onserver` columns.

/// Whether the record is in use here: anything but deleted.
constexpr bool isLive(SyncState state)
{
    return state != SyncState::Deleted;
}

/// Whether the record holds anything, its deletion included, that the server has yet to receive.
constexpr bool isWaiting(SyncState state)
{
    return state != SyncState::InStep;
}

/// Whether the record holds a change, other than its deletion, that the server has yet to receive.
constexpr bool isUnsent(SyncState state)
{
    return state == SyncState::Created || state == SyncState::Changed;
}
