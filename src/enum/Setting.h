#pragma once

#include <QString>

/// The keys of the settings store.
namespace Setting {
inline constexpr QLatin1StringView START_WEEK_MONDAY{"startweekmonday"};
/// On while the server has not confirmed a first day chosen on this device.
inline constexpr QLatin1StringView START_WEEK_DUBIOUS{"startweekmondaydubious"};
inline constexpr QLatin1StringView SKIP_SIGN_UP{"skipjack"};
inline constexpr QLatin1StringView DISABLE_NETWORK{"disablenetwork"};
inline constexpr QLatin1StringView NO_SOUNDS{"nosounds"};
inline constexpr QLatin1StringView PEARL_TYPE{"pearltype"};
inline constexpr QLatin1StringView LOGIN_TIME{"loginTime"};
inline constexpr QLatin1StringView LOGGED_IN_BEFORE{"LoggedInBefore"};
inline constexpr QLatin1StringView TWO_WAY_SYNC{"2WaySync"};
/// On while the server has not confirmed a two-way sync choice made on this device.
inline constexpr QLatin1StringView TWO_WAY_SYNC_DUBIOUS{"2WaySyncDubious"};
inline constexpr QLatin1StringView ENABLE_NOTIFICATIONS{"EnableNotifications"};
inline constexpr QLatin1StringView NOTIFY_TIME{"NotifyTime"};
inline constexpr QLatin1StringView COMMITMENT_MODE{"CommitmentMode"};
inline constexpr QLatin1StringView COMMITMENT_MODE_DIALOG{"CommitmentModeDialog"};
inline constexpr QLatin1StringView LAST_SYNC_STATUS{"LastSyncStatus"};
inline constexpr QLatin1StringView UNIQUE_ID{"uniqueid"};
/// The user name of the account whose database file was open last: which one to open when the account index is lost.
inline constexpr QLatin1StringView OPEN_ACCOUNT{"openaccount"};
inline constexpr QLatin1StringView UNSENT_SUNDAYS{"unsentsundays"};
inline constexpr QLatin1StringView ACCESS_TOKEN{"accessToken"};
inline constexpr QLatin1StringView EVERNOTE_TOKEN{"ev_at"};
inline constexpr QLatin1StringView EVERNOTE_NOTE_STORE{"ev_ns_url"};
} // namespace Setting
