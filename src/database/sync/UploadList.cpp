#include "database/sync/UploadList.h"

#include "events/AwesomeEvent.h"
#include "events/CommentEvent.h"
#include "events/GoalEvent.h"
#include "events/GoalLogEvent.h"
#include "services/StaticUtils.h"

#include <QSet>

UploadList::UploadList(const Context &context, Tables &tables, EventSequenceDispatcher &queue)
    : _context(context), _tables(tables), _queue(queue)
{
}

/// Deletes go first and renames next, so that the server has freed a name before another record brings it.
template <class DAO, class Record>
QList<Record> UploadList::readyToGo(DAO &table, QList<Record> records)
{
    records.removeIf([](const Record &record) { return record.key.isEmpty(); });
    _tables.sqlConnection.transaction([&] {
        for (Record &record : records) {
            if (Keys::isLocal(record.key))
                table.changeKeyFromLocal(record);
        }
    });
    std::ranges::stable_sort(records, {}, [this](const Record &record) {
        return std::pair(isLive(record.onserver), _context.app.isMadeFrom(record.key, record.name));
    });
    return records;
}

bool UploadList::sendCategoriesToServer()
{
    for (const CategoryVO &category : readyToGo(_tables.categories, _tables.categories.getCategoriesLocalOnly())) {
        const bool deleted = category.onserver == SyncState::Deleted;
        _queue.addEvent(GoalEvent{.type = deleted ? GoalEvent::DELETECATEGORY : GoalEvent::PUTGOALCATEGORY,
                                  .categoryvo = category});
    }
    return !_queue.isEmpty();
}

bool UploadList::sendGoalsToServer()
{
    for (const GoalVO &goal : readyToGo(_tables.goals, _tables.goals.getGoalsLocalOnly())) {
        const bool deleted = goal.onserver == SyncState::Deleted;
        _queue.addEvent(GoalEvent{.type = deleted ? GoalEvent::DELETEGOAL : GoalEvent::PUTGOAL, .goalvo = goal});
    }
    return !_queue.isEmpty();
}

bool UploadList::sendLogsToServer()
{
    _tables.sqlConnection.transaction([this] {
        adoptOrphanLogs();
        // Oldest first: a log that follows its week before then finds that week's Sundays as it sent them, and needs no
        // repair of them. After a reset of the server that spares a request for most of the history.
        GoalLogList logs = _tables.logs.getGoalLogsLocalOnly(false) + _tables.logs.getGoalLogsLocalOnly(true);
        std::ranges::stable_sort(logs, {}, &GoalLogVO::week);
        for (GoalLogVO &log : logs) {
            if (!log.isAwesome() && Keys::isLocal(log.goalkey))
                continue;
            if (Keys::isLocal(log.key) && !_tables.logs.changeKeyFromLocal(log))
                continue;
            if (log.isAwesome())
                _queue.addEvent(AwesomeEvent{
                    .type = AwesomeEvent::PUTAWESOME, .key = log.key, .goallogvo = log, .value = log.value});
            else
                _queue.addEvent(GoalLogEvent{.type = GoalLogEvent::PUTGOALLOG, .goallogvo = log});
        }
    });
    return !_queue.isEmpty();
}

/// An older file may hold logs that still point at the local key which their ritual once had.
void UploadList::adoptOrphanLogs()
{
    QSet<QString> localKeys;
    for (const GoalLogVO &log : _tables.logs.getGoalLogsLocalOnly(false)) {
        if (Keys::isLocal(log.goalkey))
            localKeys.insert(log.goalkey);
    }
    for (const QString &key : std::as_const(localKeys)) {
        const auto goal = _tables.goals.getGoalByName(Keys::nameInLocal(key));
        if (goal && !Keys::isLocal(goal->key))
            _tables.logs.updateGoalLogs(*goal);
    }
}

bool UploadList::sendCommentsToServer()
{
    for (CommentVO comment : _tables.comments.getCommentsLocalOnly()) {
        comment.comment = StaticUtils::escapedForUpload(comment.comment);
        const bool isNew = comment.onserver == SyncState::Created || comment.key.isEmpty();
        if (isLive(comment.onserver))
            _queue.addEvent(CommentEvent{.type = isNew ? CommentEvent::POSTNEWCOMMENT : CommentEvent::POSTEDITCOMMENT,
                                         .commentvo = comment});
        else if (!isNew)
            _queue.addEvent(CommentEvent{.type = CommentEvent::POSTDELETECOMMENT, .commentvo = comment});
    }
    return !_queue.isEmpty();
}
