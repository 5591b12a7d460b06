#pragma once

#include "database/SqlConnection.h"
#include "enum/CRUD.h"
#include "enum/SyncState.h"
#include "models/Context.h"

/// What the table access classes share. Each of their operations is one transaction.
class TableDAO {
public:
    TableDAO(const Context &context, SqlConnection &connection) : _context(context), _sql(connection) {}

protected:
    /// Conditions on the `onserver` column, in which NULL reads as 0.
    static constexpr QLatin1StringView LIVE{"onserver IS NOT 3"};
    static constexpr QLatin1StringView WAITING{"onserver IN (1, 2, 3)"};

    static SyncState stateOf(const QVariant &column) { return static_cast<SyncState>(column.toInt()); }
    static QVariant column(SyncState state) { return static_cast<int>(state); }

    /// The key under which a confirmed record was sent. An old key of one character counts as none.
    static QString sentKey(const QString &key, const QString &oldKey) { return oldKey.size() > 1 ? oldKey : key; }

    /// Whether a stored change may go to the server at once, instead of waiting for the next sync.
    [[nodiscard]] bool mayUploadNow() const
    {
        return _context.mobile.serverCallCheck() && !_context.app.bSyncInProgress();
    }

    Context _context;
    SqlConnection &_sql;
};
