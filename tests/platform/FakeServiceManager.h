#pragma once

#include <QDBusConnection>
#include <QMutex>
#include <QThread>

/// The user's service manager as its bus interface documents it, for a private session bus: it reads the unit files
/// of a folder, enables, starts and stops timers, takes running processes into scopes of their own, tells its
/// subscribers of ended jobs, and refuses what the real one refuses. It answers from a thread of its own, since the
/// program waits for each answer, after `latency` when it is to be slow.
class ManagerObject;

class FakeServiceManager {
public:
    explicit FakeServiceManager(const QString &unitFolder, std::chrono::milliseconds latency = {});
    ~FakeServiceManager();
    Q_DISABLE_COPY_MOVE(FakeServiceManager)

    /// Each method called, with its arguments after a space.
    [[nodiscard]] QStringList calls() const;
    /// The started units, each with the text of its file as the manager last read it.
    [[nodiscard]] QMap<QString, QString> running() const;
    [[nodiscard]] QStringList enabled() const;
    /// The scopes made, each with the processes that it took.
    [[nodiscard]] QMap<QString, QList<uint>> scopes() const;

private:
    friend class ManagerObject;

    QString _folder;
    std::chrono::milliseconds _latency;
    mutable QMutex _lock;
    QStringList _calls;
    QMap<QString, QString> _loaded; ///< What a reload read, or what a start read the first time.
    QMap<QString, QString> _running;
    QStringList _enabled;
    QMap<QString, QList<uint>> _scopes;
    QStringList _subscribers;
    uint _jobs = 0;
    QThread _thread;
    std::unique_ptr<ManagerObject> _object;
};
