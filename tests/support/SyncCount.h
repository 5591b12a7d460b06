#pragma once

#include <QString>

/// Counts the syncs to the device that this process asks for, through fsync and fdatasync, which it stands in front
/// of. A program that uses it exports its symbols, so that the calls of the libraries that it loads reach it too.
namespace SyncCount {
/// All syncs so far.
[[nodiscard]] int total();
/// The syncs so far of the file or folder that is at `path` now.
[[nodiscard]] int of(const QString &path);

/// While one lives, every sync fails as on a device that reports an error of its own, which no test can cause.
class Refused {
public:
    Refused();
    ~Refused();
    Refused(const Refused &) = delete;
    Refused &operator=(const Refused &) = delete;
};
} // namespace SyncCount
