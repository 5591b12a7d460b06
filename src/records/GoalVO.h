#pragma once

#include "enum/SyncState.h"
#include "records/Keys.h"
#include "records/TargetDays.h"

#include <QList>

/// Why a ritual's name has to be carried to its week logs.
enum class NameChange { None = 0, ByUser = 1, ByServer = 2 };

/// Order numbers: a category's rituals are numbered within the block of its own number.
namespace Order {
inline constexpr int BLOCK = 1000;
/// Asks the manager to put a record last.
inline constexpr int APPEND = -1;
} // namespace Order

/// A ritual, or the header row of a category in the grouped ritual list.
struct GoalVO {
    QString dbkey;
    QString key; ///< Empty until the manager has given one.
    QString name;
    QString shortname;
    QString description;
    QString reason;
    QString categorykey;
    QString categoryname;
    int numperweek = 0;
    TargetDays dowtarget;
    int warninactivity = 0;
    int deactive = 0;
    int myorder = 0;
    SyncState onserver = SyncState::InStep;
    NameChange goalnamechange = NameChange::None;
    QString oldgoalname;
    bool deleted = false; ///< The server lists the ritual as deleted.

    /// The pseudo-ritual whose pearls are the awesome days.
    [[nodiscard]] static GoalVO awesomeness();

    /// Copies a ritual; listed rituals carry no storage key, so the copy takes it from `key`.
    void Clone(const GoalVO &source);
    [[nodiscard]] bool isHeader() const { return key == Keys::HEADER; }

    bool operator==(const GoalVO &) const = default;
};

using GoalList = QList<GoalVO>;
