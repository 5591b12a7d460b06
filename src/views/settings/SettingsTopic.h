#pragma once

#include <QString>

/// The keys of the settings topics.
namespace SettingsTopic {
inline constexpr QLatin1StringView ICON{"icon"};
inline constexpr QLatin1StringView WEEK{"week"};
inline constexpr QLatin1StringView NOTIFICATIONS{"notifications"};
inline constexpr QLatin1StringView ONLINE{"online"};
inline constexpr QLatin1StringView EMAIL{"email"};
inline constexpr QLatin1StringView ACCOUNT{"account"};
inline constexpr QLatin1StringView FEEDBACK{"feedback"};
inline constexpr QLatin1StringView SOUND{"sound"};
inline constexpr QLatin1StringView VERSION{"version"};
/// The only one with a screen of its own.
inline constexpr QLatin1StringView SURVEYS{"quillon"};
} // namespace SettingsTopic
