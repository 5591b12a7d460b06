#include "database/tables/CommentDAO.h"

#include "events/CommentEvent.h"

using namespace Qt::StringLiterals;

void CommentDAO::postComment(CRUD operation, const CommentVO &comment)
{
    const QString localKey = Keys::localComment(comment.week, comment.dow);
    if (operation == CRUD::SERVER) {
        // A new comment is sent without a key, so the answer may not name the one that it was stored under.
        _sql.execute(u"UPDATE comments SET dbkey = ?, onserver = 0 WHERE dbkey = ?"_s,
                     {comment.key, comment.dbkey.isEmpty() ? localKey : comment.dbkey});
        return;
    }
    const QString key = comment.key.isEmpty() ? localKey : comment.key;
    const SyncState state = Keys::isLocal(key) ? SyncState::Created : comment.onserver;
    const bool stored =
        _sql.execute(u"REPLACE INTO comments (dbkey, comment, week, dow, onserver) VALUES (?,?,?,?,?)"_s,
                     {key, comment.comment, comment.week, comment.dow, column(state)}) > 0;

    if (stored && (operation == CRUD::CREATE || operation == CRUD::UPDATE) && _context.mobile.serverCallCheck()) {
        _context.send(CommentEvent{.type = operation == CRUD::CREATE ? CommentEvent::POSTNEWCOMMENT
                                                                     : CommentEvent::POSTEDITCOMMENT,
                                   .commentvo = comment});
    }
}

CommentList CommentDAO::where(const QString &condition) const
{
    const QString sql = u"SELECT dbkey, comment, week, dow, onserver FROM comments WHERE %1 ORDER BY rowid"_s;
    const auto read = [](const QSqlQuery &row) {
        return CommentVO{.dbkey = row.value(0).toString(),
                         .key = row.value(0).toString(),
                         .comment = row.value(1).toString(),
                         .week = row.value(2).toInt(),
                         .dow = row.value(3).toInt(),
                         .onserver = stateOf(row.value(4))};
    };
    return _sql.select(sql.arg(condition), {}, read).value_or(CommentList());
}
