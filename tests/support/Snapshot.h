#pragma once

#include <QDate>
#include <QMap>
#include <QStringList>

namespace standin {
class StandIn;
}

/// The live records of a device or of an account, told without keys and sync states so that they can be compared.
struct Snapshot {
    struct Ritual {
        QString name;
        QString reason;
        QString details;
        QMap<QDate, QChar> pearls; ///< G or B.
    };

    QStringList categories;
    QList<Ritual> rituals; ///< The awesome days come as one more.

    [[nodiscard]] static Snapshot ofFile(const QString &database);
    [[nodiscard]] static Snapshot ofAccount(const standin::StandIn &server, const QString &user);

    /// Sorted, one for each record and one for each pearl.
    [[nodiscard]] QStringList lines() const;
};
