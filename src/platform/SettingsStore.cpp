#include "platform/SettingsStore.h"

#include "platform/AbandonedLock.h"

std::optional<QString> SettingsStore::text(const QString &key) const
{
    const QVariant stored = value(key);
    return stored.isValid() ? std::optional(stored.toString()) : std::nullopt;
}

bool SettingsStore::isOn(const QString &key) const
{
    return value(key).toString() == u"true";
}

void SettingsStore::saveValue(const QString &key, const QVariant &value)
{
    setValue(key, value);
    save();
}

FileSettingsStore::FileSettingsStore(const QString &path) : _file(path, QSettings::IniFormat)
{
    _file.setAtomicSyncRequired(true);
}

QVariant FileSettingsStore::value(const QString &key) const
{
    return _file.value(key);
}

void FileSettingsStore::setValue(const QString &key, const QVariant &value)
{
    if (value.isValid())
        _file.setValue(key, value);
    else
        _file.remove(key);
}

void FileSettingsStore::save()
{
    releaseAbandonedLock(_file.fileName());
    _file.sync();
}
