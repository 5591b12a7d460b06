#pragma once

#include "platform/AccountFiles.h"
#include "platform/StorageFolders.h"

/// What database files of the data folder say of the accounts that own them, read without changing them: what the
/// account index is rebuilt from. A file that cannot be read so is left out, and asked again at the next start.
namespace FileOwners {

[[nodiscard]] QList<AccountFiles::Found> read(const StorageFolders &folders, const QStringList &files);

} // namespace FileOwners
