/*
 * Keeps settings in a QSettings that uses the SettingsText format. `setValue` changes what is
 * held, and `save` syncs the file and then its folder, passing an error on through `failedToSave`.
 */
#include "platform/SettingsStore.h"

#include "platform/AbandonedLock.h"
#include "platform/FolderSync.h"
#include "platform/SettingsText.h"
#include "platform/UnreadableCopy.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

/// Keeps what the file holds beyond what could be read from it.
void keepIfUnreadable(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && !SettingsText::read(file.readAll()).whole)
        keepUnreadableCopy(path);
}

} // namespace

std::optional<QString> SettingsStore::text(const QString &key) const
{
    // A missing key gives none, while a stored empty text gives an empty string.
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

void SettingsStore::failedToSave(const QString &why)
{
    if (!std::exchange(_failedBefore, true))
        emit notSaved(why);
}

FileSettingsStore::FileSettingsStore(const QString &path) : _file(path, SettingsText::format())
{
    // Where no new file can be written and renamed into place, the sync then fails instead of
    // overwriting the old one.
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
    // Must come before the first sync: afterwards the file holds only what could be read, and the
    // rest is gone.
    if (!std::exchange(_replacedBefore, true))
        keepIfUnreadable(_file.fileName());
    // QSettings syncs under a lock file, so one left behind has to go first.
    releaseAbandonedLock(_file.fileName());
    _file.sync();
    // A rename is sure to outlast a power cut only once the folder is synced too.
    syncFolder(QFileInfo(_file.fileName()).absolutePath());
    // QSettings keeps the first error of its run, whatever later saves do; that is also as often as one is told.
    if (_file.status() != QSettings::NoError)
        failedToSave(u"The settings could not be saved in %1"_s.arg(_file.fileName()));
}
