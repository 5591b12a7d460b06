#pragma once

#include "database/tables/TableDAO.h"
#include "records/CommentVO.h"

/// The table `comments`. Its rows are never removed.
class CommentDAO final : public TableDAO {
public:
    using TableDAO::TableDAO;

    [[nodiscard]] CommentList getComments() const { return where(QStringLiteral("1")); }
    /// Those that wait for the server.
    [[nodiscard]] CommentList getCommentsLocalOnly() const { return where(WAITING); }
    /// Stores a comment and, for a new or a changed one, tells the server when the gate is open.
    void postComment(CRUD operation, const CommentVO &comment);

private:
    [[nodiscard]] CommentList where(const QString &condition) const;
    [[nodiscard]] QString freeLocalKey(int week, int dow) const;
};
