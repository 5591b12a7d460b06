#pragma once

#include "enum/SyncState.h"

#include <QList>
#include <QString>

/// A category of rituals.
struct CategoryVO {
    /// The category that takes in the rituals of a deleted one.
    static constexpr QLatin1StringView GENERAL{"General"};

    QString dbkey;
    QString key; ///< Empty until the manager has given one.
    QString name;
    QString description;
    int myorder = 0;
    SyncState onserver = SyncState::InStep;
    int ngoals = 0;
    bool deleted = false; ///< The server lists the category as deleted.

    void Clone(const CategoryVO &source) { *this = source; }
    bool operator==(const CategoryVO &) const = default;
};

using CategoryList = QList<CategoryVO>;
