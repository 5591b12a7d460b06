#pragma once

#include "records/GoalLogVO.h"
#include "records/GoalVO.h"

#include <QHash>

/// Finds the row of the grouped ritual list on which a week log belongs. The week and the month both ask here.
class RitualIndex {
public:
    static constexpr int NO_ROW = -1;

    RitualIndex() = default;
    RitualIndex(const GoalList &grouped, const GoalList &deactivated);

    /// From 0. A log goes by its ritual's key, and by its name where the key or the named ritual's is not yet in
    /// server form: a sync can leave two of one name.
    [[nodiscard]] int rowOf(const GoalLogVO &log) const;

private:
    QHash<QString, int> _byKey;
    QHash<QString, std::pair<int, QString>> _byName; ///< The row and the key.
};
