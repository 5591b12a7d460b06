#pragma once

#include <QProcess>

/// A session bus of a test's own, for the desktop's real services. A process keeps the bus that it used first, so
/// the test runs once more in a process of its own:
///
///     if (!PrivateBus::enter())
///         return;
namespace PrivateBus {

/// True in the process that has the bus. In the other, it runs the current test there and takes over its failure.
[[nodiscard]] bool enter();
[[nodiscard]] bool isInside();
/// Waits until a service has taken its name on the bus.
[[nodiscard]] bool waitForService(const QString &name);

} // namespace PrivateBus

/// A program that serves a test. It ends with this object, or with the test's process.
class Daemon : public QProcess {
public:
    Daemon(const QString &program, const QStringList &arguments);
    ~Daemon() override;
    Q_DISABLE_COPY_MOVE(Daemon)
};

/// The desktop's keyring, unlocked, on the private bus.
class KeyringDaemon : Daemon {
public:
    KeyringDaemon();
};
