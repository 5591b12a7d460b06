#pragma once

#include <QString>

/// Keeps a data folder for the one program that runs on it. The system lets go of the lock when its program ends in
/// any way, a kill included, so that no lock outlives its program; and a folder that two paths lead to is one lock.
class FolderLock {
public:
    /// The empty file in the folder that the lock is held on. It stays when the program ends, and means nothing then.
    static constexpr auto FILE_NAME = "solvane.lock";

    enum class State { Held, HeldElsewhere, Unusable };

    /// Makes the folder when it is missing, and tries once to take the lock, without waiting. Into a folder that
    /// another program holds it writes nothing.
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    Q_DISABLE_COPY_MOVE(FolderLock)

    /// Tries once more, as when the program that held it may have ended.
    void retake();
    [[nodiscard]] State state() const { return _state; }
    /// The local socket on which the folder's program takes the requests of later starts. It is in the user's
    /// runtime folder, so that only this user reaches it, and named after the lock file's device and inode, so that
    /// every path to the folder finds it. Empty without a runtime folder.
    [[nodiscard]] QString channel() const { return _channel; }

private:
    int _file = -1;
    State _state = State::Unusable;
    QString _channel;
};
