#pragma once

#include <QUrl>

#include <functional>

class QObject;

/// Holds the pages of a web view's profile to the addresses that a rule allows, in every request that they make.
namespace WebRequestGuard {
using Rule = std::function<bool(const QUrl &)>;

/// Gives the web engine profile a guard that blocks whatever the rule refuses. False when that cannot be done, and
/// then the profile must load nothing.
[[nodiscard]] bool install(QObject *profile, const Rule &rule);
} // namespace WebRequestGuard
