#pragma once

#include "enum/CRUD.h"
#include "models/Context.h"
#include "records/CommentVO.h"
#include "records/Entity.h"

/// Holds the comments on a week or a day, and turns requests for them into records to store.
class CommentManager : public QObject {
    Q_OBJECT

public:
    explicit CommentManager(const Context &context);

    [[nodiscard]] const CommentList &commentList() const { return _comments; }

    void commentCRUD(CRUD operation, CommentVO comment);
    void setupComments(int week, int dow);
    /// Lists the comments on the day and those on a whole week; all of them for day 0.
    void setupFetchedComments(const CommentList &records, int week, int dow);
    /// Takes over the key that the server gave a new comment.
    void serverReturnedComment(CRUD operation, const EntityList &entities);

signals:
    void commentListChange();

private:
    Context _context;
    CommentList _comments;
};
