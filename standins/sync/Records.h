#pragma once

#include "standins/Database.h"
#include "standins/Http.h"
#include "standins/sync/AccountData.h"

namespace standin {

/// How one kind of record is addressed, stored and recognised.
struct Kind {
    QString table;        ///< Also the first part of its paths.
    QString name;         ///< The `kind` of its confirmations.
    QStringList texts;    ///< Its text fields, without the key.
    QStringList numbers;  ///< Its integer fields.
    QStringList identity; ///< The fields by which an upload under an unknown key names a held record.

    /// Categories and rituals: they are matched by name, and listed also when deleted.
    [[nodiscard]] bool isNamed() const { return identity.contains(u"name"); }

    static const Kind Categories, Rituals, WeekLogs, AwesomeLogs, Comments;
    static const QList<const Kind *> All;
};

/// The records of all accounts, and the server time, which counts their changes.
class Records {
public:
    explicit Records(Database &database);

    [[nodiscard]] qint64 now() const;

    /// Takes an upload, and gives the key under which the server holds that record.
    QString put(const QString &account, const Kind &kind, const QString &key, const Fields &fields);
    void remove(const QString &account, const Kind &kind, const QString &key);
    /// Forgets every record of the account, deleted ones too.
    void drop(const QString &account);

    /// The records that a download with these fields selects, in the order given.
    [[nodiscard]] QList<Row> list(const QString &account, const Kind &kind, const Fields &selection = {},
                                  ListOrder order = ListOrder::OfChange) const;

private:
    qint64 tick();
    [[nodiscard]] QString keyOfTwin(const QString &account, const Kind &kind, const Fields &fields) const;

    Database &_database;
};

} // namespace standin
