#pragma once

#include "database/tables/NamedRecordDAO.h"
#include "records/CategoryVO.h"

class GoalDAO;

/// The table `categories`.
class CategoryDAO final : public NamedRecordDAO<CategoryVO> {
public:
    CategoryDAO(const Context &context, SqlConnection &connection, GoalDAO &goals);

    /// In their order, deleted ones included; none on an error.
    [[nodiscard]] std::optional<CategoryList> getCategories() const;
    /// What an empty table is given.
    void storeDefaults();
    /// Those that wait for the server.
    [[nodiscard]] CategoryList getCategoriesLocalOnly() const { return where(WAITING); }

    /// Stores a change made on this device and, when it can, sends it to the server at once.
    void postCategory(CRUD operation, CategoryVO category);
    /// Removes the row, unless a ritual still points at it.
    bool deleteCategory(const QString &key);
    /// Makes a category that the server has deleted go up again.
    void revive(const QString &key) { setState(key, SyncState::Changed); }
    /// After a reset of the server, marks every category with a local key, and its rituals, as new, and every other
    /// category as changed, since the server may have lost it.
    void attemptFixUp();

private:
    [[nodiscard]] std::optional<CategoryList> select(const QString &clause,
                                                     SqlConnection::Parameters parameters) const override;
    void write(const CategoryVO &category) override;
    void moveChildren(const QString &oldKey, const QString &newKey) override;
    void removeUnsent(const QString &key) override { deleteCategory(key); }

    GoalDAO &_goals;
};
