#pragma once

#include <QTemporaryDir>

/// A file system of its own, small enough to fill to the last page, so that writes fail as they do on a full disk. It
/// is a tmpfs, which only root may mount; where that is refused, `mounted` is false.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    [[nodiscard]] bool mounted() const { return _mounted; }
    [[nodiscard]] QString path(const QString &name = {}) const { return _mountPoint.filePath(name); }
    /// Takes up all of the room but `pages` pages, which a file may still take.
    void fill(int pages = 0) const;

private:
    QTemporaryDir _mountPoint;
    bool _mounted = false;
};
