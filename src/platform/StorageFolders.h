#pragma once

#include <QDir>

/// Where one device keeps its files.
class StorageFolders {
public:
    explicit StorageFolders(const QString &applicationStorage) : _storage(QDir(applicationStorage).absolutePath()) {}
    /// The user's standard place for this program's data.
    [[nodiscard]] static QString standardLocation();

    /// Makes the application storage folder; false when it cannot be written to.
    [[nodiscard]] bool prepare() const;
    [[nodiscard]] QString path() const { return _storage.path(); }
    [[nodiscard]] QString file(const QString &name) const { return _storage.filePath(name); }
    /// A file in the temporary folder, which is made on first need; the folder itself for an empty name.
    [[nodiscard]] QString temporaryFile(const QString &name) const;

private:
    QDir _storage;
};
