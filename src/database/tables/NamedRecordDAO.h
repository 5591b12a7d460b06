#pragma once

#include "database/tables/TableDAO.h"
#include "records/Keys.h"

/// What categories and rituals have in common: the server matches them by name, other records refer to them by key,
/// and that key can change.
template <class Record>
class NamedRecordDAO : public TableDAO {
public:
    virtual ~NamedRecordDAO() = default;

    [[nodiscard]] std::optional<Record> find(const QString &key) const;

    /// Gives a record a key in server form; its children follow. None while the user has no identifier.
    std::optional<QString> changeKeyFromLocal(Record &record);

    /// The record as it is to be sent now, or none when it no longer needs to go or has to wait.
    /// Only one upload is under way at a time, and the next confirmation is checked against it.
    [[nodiscard]] std::optional<Record> beginUpload(const QString &key);
    /// Gives the reason when the confirmation cannot be taken yet, which fails the run so that it is sent again.
    [[nodiscard]] std::optional<QString> serverUpdateFinished(const QString &key, const QString &oldKey);
    void serverDeleteFinished(const QString &key, const QString &oldKey);

    /// Stores a live record from the server, unless a change of this device is waiting under its key.
    /// `listed` are all the keys of its download: rows under those are other records, whatever their names.
    /// The managers hear of it only when a key changed.
    void storeDownloaded(const Record &record, const QSet<QString> &listed);
    /// Before a repair sends every record again, under keys that the server no longer knows and so matches by name:
    /// two live records of one name are told apart, or the server would make them one. The one whose key comes first
    /// keeps the name, and each other takes it with " (2)", " (3)" and so on, the first that no live record bears.
    /// The repair sends the new names, and other devices take them. Records with a local key are left to the server's
    /// match, as always: a new record of a held name is taken for the same one made on two devices.
    void tellApartNamesakes();

protected:
    NamedRecordDAO(const Context &context, SqlConnection &connection, RecordKind kind, QString table);

    /// `clause` follows the table's name.
    [[nodiscard]] virtual std::optional<QList<Record>> select(const QString &clause,
                                                              SqlConnection::Parameters parameters = {}) const = 0;
    virtual void write(const Record &record) = 0;
    virtual void moveChildren(const QString &oldKey, const QString &newKey) = 0;

    /// Removes a record that the server has never heard of, with whatever belongs to it.
    virtual void removeUnsent(const QString &key) = 0;
    /// Removes a record whose deletion the server has confirmed.
    virtual void removeDeleted(const QString &key) { remove(key); }

    [[nodiscard]] QList<Record> where(const QString &condition, SqlConnection::Parameters parameters = {}) const;
    /// How every stored change begins. A record from the server is stored as it came, and a delete of one that was
    /// never sent just removes it; either way the change is then complete. Otherwise the record is prepared.
    [[nodiscard]] bool beginChange(CRUD operation, Record &record);
    /// Sets the key and the state under which a change made on this device is stored.
    void prepare(CRUD operation, Record &record) const;
    void setState(const QString &key, SyncState state);
    void remove(const QString &key);
    /// When a row holds the new key already, that one stays and takes over the children.
    void changeKey(const QString &oldKey, const QString &newKey);

private:
    [[nodiscard]] bool takesOverUnconfirmedName(const Record &record) const;
    std::optional<Record> takeSent(const QString &key);

    RecordKind _kind;
    QString _table;
    std::optional<Record> _sent;
};
