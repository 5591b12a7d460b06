#pragma once

#include <QString>

/// Values that are the same in every deployment; the others are in `Deployment`.
namespace Constants {
inline constexpr bool RELEASE_VERSION = true;
inline constexpr bool TESTING_ON_DESKTOP = false;
inline constexpr bool DEFER_UPDATE_SERVER = false;
inline constexpr QLatin1StringView VERSION{"Solvane v3.1.1 (2013-05-28)"};
inline constexpr QLatin1StringView PRIVACY_POLICY{"privacypolicy.html"};
inline constexpr QLatin1StringView BW_HELP{"help"};
inline constexpr QLatin1StringView BW_NEWUSER{"newuser"};
inline constexpr QLatin1StringView PEARL_DIR{"assets/pearls/"};
inline constexpr QLatin1StringView FEATURES_DIR{"assets/images/features/"};
/// The database file of the account that first used this device, or of its records without an account.
inline constexpr QLatin1StringView DATABASE_FILE{"tovira_1.0.db"};
} // namespace Constants

/// The store and the platform that this build is meant for.
namespace AppConstants {
inline constexpr QLatin1StringView APP_STORE{" GP "};
inline constexpr bool iOS = false;
inline constexpr bool Desktop = false;
inline constexpr bool WebVersion = false;
inline constexpr bool BlackBerry = false;

/// The version as it is shown and sent.
inline QString versionText()
{
    return QString(Constants::VERSION) + APP_STORE;
}
} // namespace AppConstants
