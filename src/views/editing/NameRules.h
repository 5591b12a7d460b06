#pragma once

#include <QString>

#include <optional>

/// Why a name is refused, in the words that the user reads. The names come trimmed.
namespace NameRules {
[[nodiscard]] std::optional<QString> ritualFault(const QString &name, bool taken);
[[nodiscard]] std::optional<QString> categoryFault(const QString &name);
[[nodiscard]] QString categoryTaken(const QString &name);
} // namespace NameRules
