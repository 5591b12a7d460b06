#pragma once

#include "platform/UserTimers.h"

#include <QDir>

#include <memory>

class QDBusMessage;

/// Daily timers of the user's systemd. Their unit files go into the user's unit folder, so that they last over a
/// logout and a restart, which the manager's transient units do not; the manager is then asked over the session bus
/// to read them and to start the timer, with no shell and no command in between.
class SystemdUserTimers final : public UserTimers {
public:
    explicit SystemdUserTimers(const QString &unitFolder);

    /// The timers of the session's manager, or none when the session bus has no service manager.
    [[nodiscard]] static std::unique_ptr<SystemdUserTimers> ofSession();
    /// Where the user's own unit files go.
    [[nodiscard]] static QString userUnitFolder();

    bool daily(const QString &name, QTime time, const QStringList &command) override;
    void remove(const QString &name) override;

private:
    /// False when the file could not be written; true too when it was already so.
    bool write(const QString &file, const QString &text, bool &changed) const;
    static bool call(const QString &method, const QVariantList &arguments);

    QDir _folder;
};
