/*
 * Carries the syncing that categories and goals have in common. A local change passes
 * `beginChange`, which settles key and state. `beginUpload` keeps a copy of the row in `_sent`,
 * and an answer from the server acts only if `takeSent` matches it to that copy, so one upload is
 * under way at a time. Downloads enter through `storeDownloaded` and give way to local changes
 * that still wait. New keys go through `changeKey`, which takes the children along.
 */
#include "database/tables/NamedRecordDAO.h"

#include "records/CategoryVO.h"
#include "records/GoalVO.h"

#include <QSet>

using namespace Qt::StringLiterals;

template <class Record>
NamedRecordDAO<Record>::NamedRecordDAO(const Context &context, SqlConnection &connection, RecordKind kind,
                                       QString table)
    : TableDAO(context, connection), _kind(kind), _table(std::move(table))
{
}

template <class Record>
std::optional<Record> NamedRecordDAO<Record>::find(const QString &key) const
{
    const QList<Record> rows = where(u"dbkey = ?"_s, {key});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

template <class Record>
std::optional<QString> NamedRecordDAO<Record>::changeKeyFromLocal(Record &record)
{
    const auto key = _context.app.getUniqueKeyByString(record.name, _kind);
    if (!key || !_sql.within([&] { changeKey(record.key, *key); }))
        return std::nullopt;
    // Set only once the table has the new key, so that after a failure the caller's record still
    // names its row.
    record.key = record.dbkey = *key;
    return key;
}

template <class Record>
std::optional<Record> NamedRecordDAO<Record>::beginUpload(const QString &key)
{
    // The key may have been replaced since the upload was asked for. A record held back leaves
    // `_sent` empty.
    _sent = find(_context.app.current(_kind, key));
    if (_sent && (!isWaiting(_sent->onserver) || takesOverUnconfirmedName(*_sent)))
        _sent.reset();
    return _sent;
}

/// While the server still knows a renamed or deleted record by this name, it would take the two for one.
template <class Record>
bool NamedRecordDAO<Record>::takesOverUnconfirmedName(const Record &record) const
{
    const RecordKeys &keys = _context.app;
    if (record.onserver == SyncState::Deleted || !keys.isMadeFrom(record.key, record.name))
        return false;
    // Say a record with a key made from "Run" is now called "Jog" and still waits: a new "Run"
    // with a key made from that name stays back until the server has confirmed the other. The
    // record itself is among these rows but never matches, as it is not deleted and its key fits
    // its name.
    return std::ranges::any_of(where(WAITING), [&](const Record &other) {
        return keys.isMadeFrom(other.key, record.name) &&
               (other.onserver == SyncState::Deleted || !keys.isMadeFrom(other.key, other.name));
    });
}

// Returns a text only for a clash. None stands for success as well as for an answer that fits no
// upload.
template <class Record>
std::optional<QString> NamedRecordDAO<Record>::serverUpdateFinished(const QString &key, const QString &oldKey)
{
    const std::optional<Record> sent = takeSent(sentKey(key, oldKey));
    if (!sent)
        return std::nullopt;
    std::optional<QString> clash;
    _sql.within([&] {
        const std::optional<Record> row = find(sent->key);
        // Looked up only when the server answered with another key than the one sent.
        const std::optional<Record> holder = key == sent->key ? std::nullopt : find(key);
        if (holder &&
            (holder->onserver == SyncState::Deleted || (isUnsent(holder->onserver) && holder->name != sent->name))) {
            // The server went by a name that its record has given up here. Ours goes again once it knows.
            clash =
                u"the server took %1 \"%2\" for %3, which has given up that name here"_s.arg(_table, sent->name, key);
        } else if (row) {
            // The row may have changed again while its upload was under way; then it still has to go out.
            if (isLive(row->onserver))
                setState(row->key, row == sent ? SyncState::InStep : SyncState::Changed);
            // Comes after the state, which is set under the old key. A row deleted meanwhile stays
            // marked so, now under the server's key.
            changeKey(row->key, key);
        } else if (!holder) {
            // Deleted meanwhile under its local key, which leaves no row: the server has to hear of that too.
            Record gone = *sent;
            gone.key = key;
            gone.onserver = SyncState::Deleted;
            write(gone);
        }
    });
    return clash;
}

template <class Record>
void NamedRecordDAO<Record>::serverDeleteFinished(const QString &key, const QString &oldKey)
{
    const std::optional<Record> sent = takeSent(sentKey(key, oldKey));
    // An answer to anything but a deletion is used up here without touching the row.
    if (sent && sent->onserver == SyncState::Deleted)
        removeDeleted(sent->key);
}

// A match empties `_sent`, so an answer that comes twice acts once. One for another key leaves the
// pending upload as it is.
template <class Record>
std::optional<Record> NamedRecordDAO<Record>::takeSent(const QString &key)
{
    return _sent && _sent->key == key && !key.isEmpty() ? std::exchange(_sent, {}) : std::nullopt;
}

template <class Record>
void NamedRecordDAO<Record>::storeDownloaded(const Record &record, const QSet<QString> &listed)
{
    _sql.within([&] {
        const std::optional<Record> held = find(record.key);
        // A local change that still has to go up outweighs the download.
        if (held && isWaiting(held->onserver))
            return;
        if (!held) {
            // A namesake that the server may know under a key of its own is another record.
            for (const Record &namesake : where(u"name = ? AND "_s + LIVE, {record.name})) {
                const bool unknown = namesake.onserver == SyncState::Created || _context.app.isForeign(namesake.key);
                if (unknown && !listed.contains(namesake.key)) {
                    // The row moves to the server's key with its children before `write` stores
                    // the download under that key. At most one namesake is taken over; one in
                    // `listed` stays a record of its own.
                    changeKey(namesake.key, record.key);
                    break;
                }
            }
        }
        // A download run reloads the lists once, at its end; a changed key is heard of at once, by changeKey.
        write(record);
    });
}

template <class Record>
QList<Record> NamedRecordDAO<Record>::where(const QString &condition, SqlConnection::Parameters parameters) const
{
    return select(u"WHERE %1 ORDER BY rowid"_s.arg(condition), parameters).value_or(QList<Record>());
}

// True leaves the prepared record for the caller to store; false means that the row has been dealt
// with here.
template <class Record>
bool NamedRecordDAO<Record>::beginChange(CRUD operation, Record &record)
{
    if (operation == CRUD::CREATESERVER) {
        _sql.within([&] {
            storeDownloaded(record, {});
            _sql.noteRecordsChanged();
        });
        return false;
    }
    prepare(operation, record);
    // If an upload of this record is under way, `serverUpdateFinished` will find no row and write
    // the deletion under the server's key.
    if (operation == CRUD::DELETE && Keys::isLocal(record.key)) {
        removeUnsent(record.key);
        return false;
    }
    return true;
}

template <class Record>
void NamedRecordDAO<Record>::prepare(CRUD operation, Record &record) const
{
    if (record.key.isEmpty())
        record.key = _context.app.freeLocalKey(Keys::local(record.name), _kind);
    // The order matters: a deletion counts even under a local key, and an edited record that still
    // has a local key stays Created, not Changed. Otherwise the state stays as it came.
    if (operation == CRUD::DELETE)
        record.onserver = SyncState::Deleted;
    else if (Keys::isLocal(record.key))
        record.onserver = SyncState::Created;
    else if (operation == CRUD::UPDATE)
        record.onserver = SyncState::Changed;
}

template <class Record>
void NamedRecordDAO<Record>::setState(const QString &key, SyncState state)
{
    _sql.execute(u"UPDATE %1 SET onserver = ? WHERE dbkey = ?"_s.arg(_table), {column(state), key});
}

template <class Record>
void NamedRecordDAO<Record>::remove(const QString &key)
{
    _sql.execute(u"DELETE FROM %1 WHERE dbkey = ?"_s.arg(_table), {key});
}

// Its steps belong together, so the callers here run it inside `_sql.within`.
template <class Record>
void NamedRecordDAO<Record>::changeKey(const QString &oldKey, const QString &newKey)
{
    // Without this the row would be found under its own key below and deleted.
    if (oldKey == newKey)
        return;
    // A row that already has the new key wins, and the old row's values are dropped; its children
    // still move.
    if (find(newKey))
        remove(oldKey);
    else
        _sql.execute(u"UPDATE %1 SET dbkey = ? WHERE dbkey = ?"_s.arg(_table), {newKey, oldKey});
    moveChildren(oldKey, newKey);
    _context.app.noteReplaced(_kind, oldKey, newKey);
    _sql.noteRecordsChanged();
}

// The template's bodies are in this file, so a further record type needs its own line here to
// link.
template class NamedRecordDAO<CategoryVO>;
template class NamedRecordDAO<GoalVO>;
