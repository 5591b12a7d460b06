#pragma once

#include "records/GoalLogVO.h"
#include "records/GoalVO.h"

#include <QHash>

/// The rituals as the screens list them: the active ones, with a header row before each run of one category, and the
/// deactivated ones. It is the one place that finds the row on which a ritual or a week log belongs.
class Rituals {
public:
    static constexpr int NO_ROW = -1;

    Rituals() = default;
    Rituals(GoalList grouped, GoalList deactivated);

    [[nodiscard]] const GoalList &grouped() const { return _grouped; }
    [[nodiscard]] const GoalList &deactivated() const { return _deactivated; }
    /// The active rituals and then the deactivated ones, without header rows.
    [[nodiscard]] GoalList all() const;
    /// Whether there is any ritual, active or not.
    [[nodiscard]] bool any() const;

    /// From 0. A log goes by its ritual's key, and by its name where the key or the named ritual's is not yet in
    /// server form: a sync can leave two of one name.
    [[nodiscard]] int rowOf(const GoalLogVO &log) const;
    /// The row of an active ritual.
    [[nodiscard]] int rowOfKey(const QString &key) const { return _byKey.value(key, NO_ROW); }
    /// The row of the first active ritual of that name.
    [[nodiscard]] int rowOfName(const QString &name) const { return _byName.value(name, NO_ROW); }
    /// The active ritual of that key, or null.
    [[nodiscard]] const GoalVO *byKey(const QString &key) const;

private:
    GoalList _grouped;
    GoalList _deactivated;
    QHash<QString, int> _byKey; ///< Deactivated rituals are known, on no row.
    QHash<QString, int> _byName;
};
