#include "platform/AccountFiles.h"

#include "enum/Constants.h"
#include "enum/Setting.h"
#include "platform/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

constexpr auto OPEN = "open"_L1;
constexpr auto FILES = "files"_L1;
constexpr auto OWNER = "owner"_L1;
constexpr auto VALUES = "values"_L1;

/// What belonged to the account before this index held it.
constexpr std::array ACCOUNT_KEYS{Setting::UNIQUE_ID, Setting::LOGGED_IN_BEFORE, Setting::TWO_WAY_SYNC,
                                  Setting::TWO_WAY_SYNC_DUBIOUS};

/// A name in the data folder, and nothing beyond it, whatever the index says.
bool isPlain(const QString &file)
{
    return !file.isEmpty() && !file.contains(u'/') && file != u".." && file != u".";
}

} // namespace

AccountFiles::AccountFiles(const QString &path, const SettingsStore &legacy)
    : _path(path), _open(Constants::DATABASE_FILE)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject index = QJsonDocument::fromJson(file.readAll()).object();
        _files = index.value(FILES).toObject();
        if (const QString open = index.value(OPEN).toString(); isPlain(open))
            _open = open;
        return;
    }
    QJsonObject values;
    for (const QLatin1StringView key : ACCOUNT_KEYS) {
        if (const auto text = legacy.text(key))
            values.insert(key, *text);
    }
    _files.insert(_open, QJsonObject{{VALUES, values}});
}

std::optional<QString> AccountFiles::ownerOf(const QString &file) const
{
    const QJsonValue owner = _files.value(file).toObject().value(OWNER);
    return owner.isString() ? std::optional(owner.toString()) : std::nullopt;
}

std::optional<QString> AccountFiles::fileOf(const QString &username) const
{
    for (auto entry = _files.begin(); entry != _files.end(); ++entry) {
        if (entry->toObject().value(OWNER) == username && isPlain(entry.key()))
            return entry.key();
    }
    return std::nullopt;
}

QString AccountFiles::newFile() const
{
    const QDir folder = QFileInfo(_path).dir();
    const QString stem = QString(Constants::DATABASE_FILE).chopped(3);
    for (int number = 2;; ++number) {
        const QString name = u"%1-%2.db"_s.arg(stem).arg(number);
        if (!_files.contains(name) && !folder.exists(name))
            return name;
    }
}

bool AccountFiles::open(const QString &file, const QString &owner, const QString &previousOwner)
{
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
    return !replaceFile(_path, QJsonDocument(QJsonObject{{OPEN, open}, {FILES, files}}).toJson());
}
