#pragma once

#include <QStringList>

#include <optional>

/// Starts a program in a scope of its own under the user's service manager. A program that a service's process
/// starts would otherwise end with that service, since the manager ends all of a service's processes together.
namespace UserScope {

/// Starts the program detached, and waits until the manager has taken it into its scope. Gives why not, where the
/// program could not start, or started but stays in the caller's unit.
[[nodiscard]] std::optional<QString> launch(const QString &program, const QStringList &arguments);

} // namespace UserScope
