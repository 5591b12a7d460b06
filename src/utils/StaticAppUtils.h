#pragma once

#include <QString>

#include <optional>

class Clock;
class StorageFolders;

/// The temporary folder, and the error log in it. The log goes out with feedback mail: write no secret into it.
class StaticAppUtils {
public:
    StaticAppUtils(const StorageFolders &folders, const Clock &clock);

    [[nodiscard]] QString tempFolder(const QString &fileName = {}) const;
    /// Writes one entry. A run starts the file anew, and so does the entry after a full file.
    bool errorLogs(const QString &message);
    /// None when there is no log that can be read.
    [[nodiscard]] std::optional<QString> errorLogsContents() const;
    [[nodiscard]] int nErrorsInLog() const { return _nErrorsInLog; }

private:
    const StorageFolders &_folders;
    const Clock &_clock;
    int _nErrorsInLog = 0;
};
