#pragma once

#include <QStringList>
#include <QTime>

/// The user's service manager, which starts a command at a time of day whether the program runs or not, and keeps
/// doing so after a logout or a restart of the machine.
class UserTimers {
public:
    virtual ~UserTimers() = default;

    /// Starts `command` (an absolute program and its arguments) every day at `time`, local time, from now on, in
    /// place of whatever ran under the name. False when the manager did not take it.
    virtual bool daily(const QString &name, QTime time, const QStringList &command) = 0;
    /// Stops what runs under the name, if anything does.
    virtual void remove(const QString &name) = 0;
};
