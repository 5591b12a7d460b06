/*
 * Checks an index that was read, and brings it back in line with the database files when it is
 * lost, unreadable or incomplete. `take` accepts or refuses the parsed index as a whole. After
 * that `unnamedFiles` lists what has to be looked into, and `adopt` merges the findings into the
 * entries, settles which file is open and stores the result. Both depend on `_read`, which `adopt`
 * sets back to `Whole`, so a later call only adds files.
 */
#include "platform/AccountFiles.h"

#include "enum/Setting.h"
#include "platform/AccountIndexText.h"
#include "platform/UnreadableCopy.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace AccountIndexText;

namespace {

/// What belonged to the account before this index held it.
constexpr std::array ACCOUNT_KEYS{Setting::UNIQUE_ID, Setting::LOGGED_IN_BEFORE, Setting::TWO_WAY_SYNC,
                                  Setting::TWO_WAY_SYNC_DUBIOUS};

} // namespace

bool AccountFiles::take(const QJsonDocument &index)
{
    const QJsonObject root = index.object();
    const QJsonValue open = root.value(OPEN);
    const QJsonValue files = root.value(FILES);
    // The open file's name must fit the pattern of database files, so a path such as "../other.db"
    // makes the index unreadable instead of being opened.
    if (!index.isObject() || !open.isString() || !isDatabaseFile(open.toString()) || !files.isObject())
        return false;
    const QJsonObject entries = files.toObject();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const QJsonValue owner = entry->toObject().value(OWNER);
        const QJsonValue values = entry->toObject().value(VALUES);
        if (!entry->isObject() || !isDatabaseFile(entry.key()) || !(owner.isUndefined() || owner.isString()) ||
            !(values.isUndefined() || values.isObject()))
            return false;
    }
    // Assigned only after each entry has passed, so a refused index leaves no half of itself
    // behind.
    _open = open.toString();
    _files = entries;
    return true;
}

QJsonObject AccountFiles::legacyValues() const
{
    QJsonObject values;
    for (const QLatin1StringView key : ACCOUNT_KEYS) {
        if (const auto text = _device->text(key))
            values.insert(key, *text);
    }
    return values;
}

bool AccountFiles::staysInside(const QString &file) const
{
    // A name that is no link passes, even if no such file exists. For a link, the folder of its
    // target is compared in canonical form, so that different spellings of the same folder are
    // equal.
    const QFileInfo info(_folder, file);
    return !info.isSymLink() ||
           QFileInfo(info.symLinkTarget()).absoluteDir().canonicalPath() == _folder.canonicalPath();
}

QStringList AccountFiles::unnamedFiles() const
{
    QStringList unnamed;
    const QString pattern = QString(Constants::DATABASE_FILE).chopped(3) + u"*.db"_s;
    // The wildcard also lets through names such as "tovira_1.0-old.db"; `isDatabaseFile` then
    // keeps only the first file and the numbered ones.
    for (const QString &name : _folder.entryList({pattern}, QDir::Files | QDir::System | QDir::Hidden)) {
        if (isDatabaseFile(name) && staysInside(name) && (_read != Read::Whole || !_files.contains(name)))
            unnamed.append(name);
    }
    return unnamed;
}

void AccountFiles::adopt(const QList<Found> &found)
{
    const QString wasOpen = _open;
    QJsonObject files = _files;
    for (const Found &each : found) {
        QJsonObject entry = files.value(each.file).toObject();
        QJsonObject values = entry.value(VALUES).toObject();
        if (each.owner) {
            entry.insert(OWNER, *each.owner);
            // Where the account's entry names a file that is gone, or that leads out of the folder, its values are
            // this file's, and so is its place.
            for (auto other = files.begin(); other != files.end();) {
                if (other.key() == each.file || other->toObject().value(OWNER) != *each.owner ||
                    (_folder.exists(other.key()) && staysInside(other.key()))) {
                    ++other;
                    continue;
                }
                // The old entry's values are the base and this file's own are laid over them, so
                // on a key that both have, this file's value stays.
                QJsonObject merged = other->toObject().value(VALUES).toObject();
                for (auto value = values.begin(); value != values.end(); ++value)
                    merged.insert(value.key(), *value);
                values = merged;
                if (_open == other.key())
                    _open = each.file;
                // `erase` gives the entry after the removed one, so the loop must not step on as
                // well.
                other = files.erase(other);
            }
        }
        if (!each.identifier.isEmpty())
            values.insert(Setting::UNIQUE_ID, each.identifier);
        // A file that tells of no finished sync does not clear the flag: an earlier "true" stays.
        if (each.synced)
            values.insert(Setting::LOGGED_IN_BEFORE, u"true"_s);
        entry.insert(VALUES, values);
        files.insert(each.file, entry);
    }
    if (_read != Read::Whole) {
        // The device's settings remember whose file was open; without them, or without that file, the first one.
        const auto wanted = _device->text(Setting::OPEN_ACCOUNT);
        // `wanted` is tested first because two empty optionals compare equal: without it, a file
        // with no owner would match when no account is remembered.
        const auto was = std::ranges::find_if(found, [&](const Found &each) { return wanted && each.owner == wanted; });
        _open = was == found.end() ? QString(Constants::DATABASE_FILE) : was->file;
    }
    // The copy has to be made before `write` below replaces the unreadable file.
    if (_read == Read::Unreadable)
        keepUnreadableCopy(_path);
    // When the index was lost, nothing was found and the open file is the same, nothing is
    // written.
    const bool changed = !found.isEmpty() || _open != wasOpen || _read == Read::Unreadable;
    _read = Read::Whole;
    _files = files;
    if (changed)
        std::ignore = write(_open, _files);
}
