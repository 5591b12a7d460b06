#pragma once

#include <QStringList>
#include <QTime>

/// The texts of the unit files that ask the user's service manager to start a command each day. The manager reads a
/// command line by its own rules, not a shell's: each argument goes in double quotes with its backslashes, quotes,
/// control characters, dollars and percents escaped, so that any path arrives as it is. The program itself is read
/// more strictly: the manager puts in no variables there, and refuses quotes, backslashes and control characters.
namespace UnitFiles {

/// Whether the manager can start the program of this path at all.
[[nodiscard]] bool canStart(const QString &program);
/// One argument of a command line, quoted.
[[nodiscard]] QString quoted(const QString &argument);
[[nodiscard]] QString timer(const QString &description, QTime time);
/// For a command whose program the manager `canStart`.
[[nodiscard]] QString service(const QString &description, const QStringList &command);

} // namespace UnitFiles
