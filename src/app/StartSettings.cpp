/*
 * Reads the stored settings into one `StartSettings` value and changes nothing in the store. Four
 * small readers, for flags, times, icons and styles, each decide what counts as missing and what
 * stands in for it, so the start-up can apply the result without checking the store again.
 */
#include "app/StartSettings.h"

#include "enum/Setting.h"
#include "models/PearlImages.h"
#include "platform/SettingsStore.h"
#include "utils/NotificationService.h"

using namespace Qt::StringLiterals;

StartSettings StartSettings::read(const SettingsStore &stored)
{
    // The default counts only while the key is missing; a stored text is judged by `isOn` alone.
    const auto flag = [&](QLatin1StringView key, bool otherwise) {
        return stored.text(key) ? stored.isOn(key) : otherwise;
    };
    const auto time = [&](QLatin1StringView key, const QString &otherwise) {
        // The time is parsed only as a check, and the text itself is handed on as it was stored.
        const QString text = stored.value(key).toString();
        return NotificationService::readTime(text) ? text : otherwise;
    };
    const auto icon = [&](QLatin1StringView key) -> std::optional<StatusIcon> {
        bool isNumber = false;
        const int mode = stored.value(key).toInt(&isNumber);
        return isNumber ? std::optional(static_cast<StatusIcon>(mode)) : std::nullopt;
    };
    const auto style = [&](QLatin1StringView key, int otherwise) {
        // A style is stored with the extension of its pictures' names.
        const auto text = stored.text(key);
        // "3.png" is cut at the first dot to "3" and gives style 3.
        return text ? text->section(u'.', 0, 0).toInt() : otherwise;
    };

    return {
        .startWeekMonday = flag(Setting::START_WEEK_MONDAY, false),
        .skipSignUp = flag(Setting::SKIP_SIGN_UP, false),
        .networkDisabled = flag(Setting::DISABLE_NETWORK, false),
        .muteSounds = flag(Setting::NO_SOUNDS, false),
        .notifications = flag(Setting::ENABLE_NOTIFICATIONS, false),
        .notifyTime = time(Setting::NOTIFY_TIME, u"9:00 PM"_s),
        .focusMode = flag(Setting::COMMITMENT_MODE, false),
        .lastSyncMode = icon(Setting::LAST_SYNC_STATUS),
        .pearlType = style(Setting::PEARL_TYPE, PearlImages::DEFAULT_STYLE),
    };
}
