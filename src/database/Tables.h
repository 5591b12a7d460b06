/*
 * Builds the access classes of the tables on one shared connection. Members are made in the order
 * declared: the connection comes first and so goes last, logs precede goals, and goals precede
 * categories, which are handed them.
 */
#pragma once

#include "database/tables/CategoryDAO.h"
#include "database/tables/CommentDAO.h"
#include "database/tables/GoalDAO.h"
#include "database/tables/GoalLogDAO.h"
#include "database/tables/MyUserDAO.h"

/// The connection, and the access class of each of its five tables.
struct Tables {
    explicit Tables(const Context &context)
        : logs(context, sqlConnection), goals(context, sqlConnection, logs), categories(context, sqlConnection, goals),
          comments(context, sqlConnection), user(context, sqlConnection)
    {
    }

    SqlConnection sqlConnection;
    GoalLogDAO logs;
    GoalDAO goals;
    CategoryDAO categories;
    CommentDAO comments;
    MyUserDAO user;
};
