#pragma once

#include <QString>

/// The kinds of record whose keys must not collide.
enum class RecordKind { Category, Goal, GoalLog };

/// Fixed keys, and the local keys that records carry until the user has an identity on the server.
namespace Keys {
inline constexpr QLatin1StringView LOCAL_PREFIX{"__LOCAL__"};
/// The key of a category's header row in the grouped ritual list.
inline constexpr QLatin1StringView HEADER{"__HEADER__"};
/// The ritual name and the ritual key of every awesome log.
inline constexpr QLatin1StringView AWESOME_NAME{"__AWESOME__"};
inline constexpr QLatin1StringView AWESOME_GOAL{"__LOCAL____AWESOME__"};

[[nodiscard]] bool isLocal(const QString &key);
/// The local key of a ritual or a category.
[[nodiscard]] QString local(const QString &name);
[[nodiscard]] QString nameInLocal(const QString &key);
[[nodiscard]] QString localLog(int week, const QString &goalName);
/// The `number`th comment made on that day without a server key.
[[nodiscard]] QString localComment(int week, int dow, int number = 1);
} // namespace Keys
