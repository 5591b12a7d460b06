/*
 * Builds the managers, the database and the server connection once and holds them together, so
 * that the event maps can share them by reference.
 */
#pragma once

#include "database/DatabaseHelper.h"
#include "managers/CommentManager.h"
#include "managers/GoalLogManager.h"
#include "managers/GoalManager.h"
#include "server/SyncServer.h"

/// The single instances that the event maps connect.
struct Instances {
    explicit Instances(const Context &context)
        : context(context), goals(context), logs(context, goals), comments(context), database(context),
          gaeService(context, database.sync.run())
    {
    }

    // Members are built in the order declared here, whatever the constructor lists: `logs` needs
    // `goals`, and `gaeService` needs the sync run inside `database`.
    Context context;
    GoalManager goals;
    GoalLogManager logs;
    CommentManager comments;
    DatabaseHelper database;
    SyncServer gaeService;
};
