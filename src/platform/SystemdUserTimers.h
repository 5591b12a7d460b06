#pragma once

#include "platform/UserTimers.h"

#include <QDir>

/// Daily timers of the user's systemd. Their unit files go into the user's unit folder, so that they last over a
/// logout and a restart, which the manager's transient units do not; the manager is then asked over the session bus
/// to read them and to start the timer, with no shell and no command in between. The manager is looked for only when
/// a timer is set: a session bus that the program itself has just started may not have it yet.
class SystemdUserTimers final : public UserTimers {
public:
    explicit SystemdUserTimers(const QString &unitFolder = userUnitFolder());

    /// Where the user's own unit files go.
    [[nodiscard]] static QString userUnitFolder();

    Refusal daily(const QString &name, QTime time, const QStringList &command) override;
    void remove(const QString &name) override;
    [[nodiscard]] bool has(const QString &name) const override;

private:
    /// False when the file could not be written; true too when it was already so.
    bool write(const QString &file, const QString &text, bool &changed) const;
    static bool managerAnswers();
    static bool call(const QString &method, const QVariantList &arguments);

    QDir _folder;
};
