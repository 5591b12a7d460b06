/*
 * Reads the account index into memory once, answers from that copy, and writes the whole index
 * back at each change. The constructor notes in `_read` whether the index was missing or refused,
 * and `adopt` relies on that to decide whether to rebuild. Entries are looked up by file name, and
 * a missing one reads as an empty object, so the lookups need no check of their own.
 */
#include "platform/AccountFiles.h"

#include "enum/Constants.h"
#include "platform/AccountIndexText.h"
#include "platform/FileReplacement.h"

#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace AccountIndexText;

AccountFiles::AccountFiles(const QString &path, std::shared_ptr<const SettingsStore> device)
    : _path(path), _folder(QFileInfo(path).absolutePath()), _device(std::move(device)), _open(Constants::DATABASE_FILE)
{
    // `take` sets the members only when the whole index passes, so after a failure `_open` is
    // still the first file and `_files` is empty. That file then gets the values that the device's
    // settings hold.
    QFile file(path);
    if (!file.exists()) {
        _read = Read::Lost;
    } else if (!file.open(QIODevice::ReadOnly) || !take(QJsonDocument::fromJson(file.readAll()))) {
        _read = Read::Unreadable;
    }
    if (_read != Read::Whole)
        _files.insert(_open, QJsonObject{{VALUES, legacyValues()}});
}

std::optional<QString> AccountFiles::ownerOf(const QString &file) const
{
    const QJsonValue owner = _files.value(file).toObject().value(OWNER);
    return owner.isString() ? std::optional(owner.toString()) : std::nullopt;
}

std::optional<QString> AccountFiles::fileOf(const QString &username) const
{
    for (auto entry = _files.begin(); entry != _files.end(); ++entry) {
        if (entry->toObject().value(OWNER) == username && staysInside(entry.key()))
            return entry.key();
    }
    return std::nullopt;
}

QString AccountFiles::newFile() const
{
    // Numbers start at 2 because the first file carries none. A link whose target is gone counts
    // as not existing, so links are asked for separately.
    for (int number = 2;; ++number) {
        const QString name = numberedFile(number);
        if (!_files.contains(name) && !_folder.exists(name) && !QFileInfo(_folder, name).isSymLink())
            return name;
    }
}

bool AccountFiles::open(const QString &file, const QString &owner, const QString &previousOwner)
{
    // The change is made on a copy, and the members follow only once it is stored. `taken` is read
    // after `left` went in, so if `file` is already the open one, `owner` replaces
    // `previousOwner`.
    QJsonObject files = _files;
    QJsonObject left = files.value(_open).toObject();
    left.insert(OWNER, previousOwner);
    files.insert(_open, left);
    QJsonObject taken = files.value(file).toObject();
    taken.insert(OWNER, owner);
    files.insert(file, taken);
    if (!write(file, files))
        return false;
    _open = file;
    _files = files;
    return true;
}

QJsonObject AccountFiles::valuesOf(const QString &file) const
{
    return _files.value(file).toObject().value(VALUES).toObject();
}

QVariant AccountFiles::value(const QString &key) const
{
    const QJsonValue held = valuesOf(_open).value(key);
    return held.isString() ? QVariant(held.toString()) : QVariant();
}

void AccountFiles::setValue(const QString &key, const QVariant &value)
{
    QJsonObject values = valuesOf(_open);
    if (value.isValid())
        values.insert(key, value.toString());
    else
        values.remove(key);
    QJsonObject entry = _files.value(_open).toObject();
    entry.insert(VALUES, values);
    _files.insert(_open, entry);
    // Each value goes to the device at once: they are few, seldom change, and must agree with the file they belong to.
    if (!write(_open, _files))
        failedToSave(u"The settings of the account could not be saved in "_s + _path);
}

void AccountFiles::save() {}

bool AccountFiles::write(const QString &open, const QJsonObject &files) const
{
    // `replaceFile` gives a reason on failure and nothing on success, hence the negation.
    return !replaceFile(_path, QJsonDocument(QJsonObject{{OPEN, open}, {FILES, files}}).toJson());
}
