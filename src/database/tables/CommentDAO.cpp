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
    // A second comment on a day is a comment of its own, never a change of the first.
    const QString key = !comment.key.isEmpty()      ? comment.key
                        : operation == CRUD::CREATE ? freeLocalKey(comment.week, comment.dow)
                                                    : localKey;
    const SyncState state = Keys::isLocal(key) ? SyncState::Created : comment.onserver;
    const bool stored =
        _sql.execute(u"REPLACE INTO comments (dbkey, comment, week, dow, onserver) VALUES (?,?,?,?,?)"_s,
                     {key, comment.comment, comment.week, comment.dow, column(state)}) > 0;

    if (stored && (operation == CRUD::CREATE || operation == CRUD::UPDATE) && mayUploadNow(AtOnce::Comment)) {
        // The answer names the key that was sent, which tells the server's key for this very row.
        CommentVO sent = comment;
        sent.key = sent.dbkey = key;
        _context.send(CommentEvent{.type = operation == CRUD::CREATE ? CommentEvent::POSTNEWCOMMENT
                                                                     : CommentEvent::POSTEDITCOMMENT,
                                   .commentvo = sent});
    }
}

QString CommentDAO::freeLocalKey(int week, int dow) const
{
    const auto taken = [this](const QString &key) {
        return !_sql.select(u"SELECT 1 FROM comments WHERE dbkey = ?"_s, {key}, [](const QSqlQuery &) { return 1; })
                    .value_or(QList<int>())
                    .isEmpty();
    };
    int number = 1;
    while (taken(Keys::localComment(week, dow, number)))
        ++number;
    return Keys::localComment(week, dow, number);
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
