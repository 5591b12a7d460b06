/*
 * Keeps no copy of the list: both methods go straight to the settings store.
 */
#include "database/tables/UnsentSundays.h"

#include "enum/Setting.h"
#include "platform/SettingsStore.h"

QStringList UnsentSundays::keys() const
{
    return _settings.value(Setting::UNSENT_SUNDAYS).toStringList();
}

void UnsentSundays::clear()
{
    _settings.saveValue(Setting::UNSENT_SUNDAYS, {});
}
