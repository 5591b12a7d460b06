#pragma once

#include <QStringList>
#include <QTime>

#include <optional>

/// The user's service manager, which starts a command at a time of day whether the program runs or not, and keeps
/// doing so after a logout or a restart of the machine.
class UserTimers {
public:
    /// Why a timer was not set, as the end of a sentence for the user; none when it was.
    using Refusal = std::optional<QString>;

    virtual ~UserTimers() = default;

    /// Starts `command` (an absolute program and its arguments) every day at `time`, local time, from now on, in
    /// place of whatever ran under the name.
    virtual Refusal daily(const QString &name, QTime time, const QStringList &command) = 0;
    /// Stops what runs under the name, if anything does.
    virtual void remove(const QString &name) = 0;
    /// Whether a timer of the name was set, by this run or an earlier one. Asks nobody.
    [[nodiscard]] virtual bool has(const QString &name) const = 0;
};
