#pragma once

#include "database/Tables.h"
#include "events/EventSequenceDispatcher.h"

/// Queues the records that wait for the server, having first given their local keys server form.
/// Each operation tells whether there were any.
class UploadList {
public:
    UploadList(const Context &context, Tables &tables, EventSequenceDispatcher &queue);

    bool sendCategoriesToServer();
    bool sendGoalsToServer();
    bool sendLogsToServer();
    /// Comments are not part of a run yet.
    bool sendCommentsToServer();

private:
    template <class DAO, class Record>
    QList<Record> readyToGo(DAO &table, QList<Record> records);
    void adoptOrphanLogs();

    Context _context;
    Tables &_tables;
    EventSequenceDispatcher &_queue;
};
