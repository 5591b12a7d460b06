/*
 * Passes requests for comments on as events and keeps the list that the screen shows. The list is
 * filled by setupFetchedComments alone; an update or a new key from the server is written into the
 * entry already listed. A created comment is therefore sent for storing but appears in the list
 * only with the next fetch.
 */
#include "managers/CommentManager.h"

#include "events/CommentEvent.h"
#include "records/Lookup.h"

CommentManager::CommentManager(const Context &context) : _context(context) {}

void CommentManager::commentCRUD(CRUD operation, CommentVO comment)
{
    if (operation == CRUD::CREATE || operation == CRUD::UPDATE) {
        comment.onserver = operation == CRUD::CREATE ? SyncState::Created : SyncState::Changed;
        _context.send(CommentEvent{.type = CommentEvent::DBPOSTCOMMENT, .nType = operation, .commentvo = comment});
        // Looked up after the send, because a handler that refills _comments would leave an
        // earlier pointer dangling.
        CommentVO *listed = findBy(_comments, &CommentVO::key, comment.key);
        if (operation == CRUD::UPDATE && listed) {
            *listed = comment;
            emit commentListChange();
        }
    } else if (operation == CRUD::READ) {
        _context.send(CommentEvent{.type = CommentEvent::DBGETCOMMENTS, .nType = operation, .commentvo = comment});
    } else if (operation == CRUD::DELETE) {
        comment.onserver = SyncState::Deleted;
        _context.send(CommentEvent{.type = CommentEvent::DBDELETECOMMENT, .commentvo = comment});
    }
}

void CommentManager::setupComments(int week, int dow)
{
    _context.send(CommentEvent{.type = CommentEvent::DBGETCOMMENTS, .weeknum = week, .dow = dow});
}

void CommentManager::setupFetchedComments(const CommentList &records, int week, int dow)
{
    if (week == DateVO::NO_WEEK)
        return;
    _comments = records;
    // With day 3 asked for, the comments of day 3 and of the whole week stay, and those of day 4
    // go.
    _comments.removeIf([week, dow](const CommentVO &comment) {
        return comment.week != week ||
               (dow != CommentVO::WHOLE_WEEK && comment.dow != CommentVO::WHOLE_WEEK && comment.dow != dow);
    });
    emit commentListChange();
}

void CommentManager::serverReturnedComment(CRUD operation, const EntityList &entities)
{
    if (operation != CRUD::CREATE || entities.isEmpty())
        return;
    const Entity &answer = entities.first();
    const CommentVO comment{.dbkey = answer.text(u"dbkey"),
                            .key = answer.text(u"key"),
                            .comment = answer.text(u"comment"),
                            .week = answer.integer(u"week"),
                            .dow = answer.integer(u"dow")};
    // The entry is still listed under the key that it was created with, which the answer repeats
    // as dbkey. If that was L and the server chose S, the entry now has S, while the record sent
    // below carries both.
    if (CommentVO *listed = findBy(_comments, &CommentVO::key, comment.dbkey)) {
        listed->key = comment.key;
        emit commentListChange();
    }
    _context.send(CommentEvent{.type = CommentEvent::DBPOSTCOMMENT, .nType = CRUD::SERVER, .commentvo = comment});
}
