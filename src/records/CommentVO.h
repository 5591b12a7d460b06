#pragma once

#include "enum/SyncState.h"

#include <QList>
#include <QString>

/// A comment on a week, or on one of its days.
struct CommentVO {
    static constexpr int WHOLE_WEEK = 0;

    QString dbkey;
    QString key;
    QString comment;
    int week = 0;
    int dow = WHOLE_WEEK;
    SyncState onserver = SyncState::InStep;
};

using CommentList = QList<CommentVO>;
