#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <optional>

/// A folder seen through a file system of user space that bypasses the page cache, as some network and archive file
/// systems do: no file in it can be mapped into shared memory. It is libfuse's passthrough example, mounted over the
/// folder with what the folder held below it, for as long as this lives, and no longer than the test.
class FuseFolder {
public:
    explicit FuseFolder(const QString &folder);
    ~FuseFolder();
    FuseFolder(const FuseFolder &) = delete;
    FuseFolder &operator=(const FuseFolder &) = delete;

    /// Why the folder could not be mounted: this system lacks FUSE, or the build the example.
    [[nodiscard]] const std::optional<QString> &unavailable() const { return _unavailable; }

private:
    QString _folder;
    QTemporaryDir _below;
    QProcess _server;
    std::optional<QString> _unavailable;
};
