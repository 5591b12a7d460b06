#pragma once

#include "records/Keys.h"

#include <QMap>

#include <functional>
#include <optional>

class QRandomGenerator;
class SettingsStore;

/// Makes the keys of new records, and remembers which keys a sync has replaced.
class RecordKeys {
public:
    using Lookup = std::function<bool(RecordKind, const QString &key)>;

    RecordKeys(SettingsStore &settings, QRandomGenerator &random);

    /// The user's identifier on the sync server; empty while there is none. Its home is the settings, of which this is
    /// the only reader and writer; it is held once read, since every key that is made needs it.
    [[nodiscard]] QString uniqueID() const;
    void setUniqueID(const QString &id);

    /// Tells the makers which keys the stored records hold, so that they never hand one out again.
    void setLookup(Lookup isHeld) { _isHeld = std::move(isHeld); }

    /// A free server-form key for a ritual or a category; none without an identifier or a name.
    [[nodiscard]] std::optional<QString> getUniqueKeyByString(const QString &name, RecordKind kind) const;
    /// A free server-form key for a week log. An awesome log's key is the same on every device.
    [[nodiscard]] std::optional<QString> getUniqueKeyGoalLog(int week, const QString &name, bool awesome = false) const;
    /// The given local key or, when a record holds that one, a numbered variant of it.
    [[nodiscard]] QString freeLocalKey(const QString &wanted, RecordKind kind) const;
    /// A key for a new week log: in server form when that is possible, else local.
    [[nodiscard]] QString newLogKey(int week, const QString &goalName) const;

    /// Whether a ritual's or a category's key shows this name.
    [[nodiscard]] bool isMadeFrom(const QString &key, const QString &name) const;
    /// Whether the key is no server key of the present account.
    [[nodiscard]] bool isForeign(const QString &key) const;

    void noteReplaced(RecordKind kind, const QString &oldKey, const QString &newKey);
    /// The key that a record has now, for a copy of it that was taken before a sync.
    [[nodiscard]] QString current(RecordKind kind, QString key) const;

private:
    [[nodiscard]] QString serverPrefix() const;
    [[nodiscard]] bool isTaken(RecordKind kind, const QString &key) const;
    [[nodiscard]] QString firstFree(RecordKind kind, const QString &stem, int number) const;
    [[nodiscard]] int draw(int highest) const;

    SettingsStore &_settings;
    QRandomGenerator &_random;
    mutable QString _uniqueID;
    Lookup _isHeld;
    QMap<std::pair<RecordKind, QString>, QString> _replaced;
};
