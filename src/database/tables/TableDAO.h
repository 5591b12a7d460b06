#pragma once

#include "database/SqlConnection.h"
#include "enum/CRUD.h"
#include "enum/SyncState.h"
#include "models/Context.h"

/// What the table access classes share. They open no transaction: each of their operations runs within the one that
/// its caller opened, and stores whole or not at all with it.
class TableDAO {
public:
    TableDAO(const Context &context, SqlConnection &connection) : _context(context), _sql(connection) {}

    // The conditions of SyncState.h on an `onserver` column, in which NULL reads as 0; these are their one spelling.
    static constexpr QLatin1StringView LIVE{"onserver IS NOT 3"};
    static constexpr QLatin1StringView WAITING{"onserver IN (1, 2, 3)"};
    static constexpr QLatin1StringView UNSENT{"onserver IN (1, 2)"};
    static constexpr QLatin1StringView DELETED{"onserver = 3"};
    /// Known to the server under its key: in step, or changed since.
    static constexpr QLatin1StringView ON_SERVER{"IFNULL(onserver, 0) IN (0, 2)"};

protected:
    static SyncState stateOf(const QVariant &column) { return static_cast<SyncState>(column.toInt()); }
    static QVariant column(SyncState state) { return static_cast<int>(state); }

    /// The key under which a confirmed record was sent. An old key of one character counts as none.
    static QString sentKey(const QString &key, const QString &oldKey) { return oldKey.size() > 1 ? oldKey : key; }

    /// What is about to go to the server at once: a change that the next run would also send, a ritual's delete,
    /// which does not ask the gate, or a comment, which no run sends.
    enum class AtOnce { Change, RitualDelete, Comment };
    /// The one rule for whether a stored change goes to the server at once instead of waiting for the next sync. A run
    /// that is under way sends what waits by itself. The gate is asked first, since its verdict colours the sync icon.
    [[nodiscard]] bool mayUploadNow(AtOnce what = AtOnce::Change) const
    {
        if (what != AtOnce::RitualDelete && !_context.mobile.serverCallCheck())
            return false;
        return what == AtOnce::Comment || !_context.app.bSyncInProgress();
    }

    Context _context;
    SqlConnection &_sql;
};
