#pragma once

#include <QStringList>
#include <QTime>

/// The texts of the unit files that ask the user's service manager to start a command each day. The manager reads a
/// command line by its own rules, not a shell's: each argument goes in double quotes with its backslashes, quotes,
/// control characters, dollars and percents escaped, so that any path arrives as it is.
namespace UnitFiles {

/// One argument of a command line, quoted.
[[nodiscard]] QString quoted(const QString &argument);
[[nodiscard]] QString timer(const QString &description, QTime time);
[[nodiscard]] QString service(const QString &description, const QStringList &command);

} // namespace UnitFiles
