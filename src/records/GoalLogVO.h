#pragma once

#include "enum/SyncState.h"
#include "records/Keys.h"
#include "records/WeekValue.h"

#include <QList>

/// The pearls of one ritual in one week, or the awesome days of that week.
struct GoalLogVO {
    QString dbkey;
    QString key;
    int week = 0;
    QString goalkey;
    QString goalname;
    WeekValue value;
    int nrow = 0;
    SyncState onserver = SyncState::InStep;

    void Clone(const GoalLogVO &source) { *this = source; }
    [[nodiscard]] bool isAwesome() const { return goalname == Keys::AWESOME_NAME; }

    bool operator==(const GoalLogVO &) const = default;
};

using GoalLogList = QList<GoalLogVO>;
