#pragma once

#include "database/tables/NamedRecordDAO.h"
#include "records/CategoryVO.h"
#include "records/GoalVO.h"

class GoalLogDAO;

/// The table `goals`: one row for each ritual.
class GoalDAO final : public NamedRecordDAO<GoalVO> {
public:
    GoalDAO(const Context &context, SqlConnection &connection, GoalLogDAO &logs);

    /// The rituals that are not deleted, in their order.
    [[nodiscard]] GoalList getGoals() const;
    /// The first ritual of that name that is not deleted.
    [[nodiscard]] std::optional<GoalVO> getGoalByName(const QString &name) const;
    /// Those that wait for the server.
    [[nodiscard]] GoalList getGoalsLocalOnly() const { return where(WAITING); }
    [[nodiscard]] std::optional<QString> findCategoryKey(const QString &categoryName) const;

    /// Stores a change made on this device, has the lists reloaded unless more changes follow and, when it can, sends
    /// the change to the server at once.
    void postGoal(CRUD operation, GoalVO goal, bool moreFollow = false);
    /// Removes the row and its week logs.
    void deleteGoal(const QString &key);
    /// Whether the key was a ritual's that is deleted. The server keeps such a ritual's logs, and would give them
    /// back to a new ritual under its key, so no new one takes it.
    [[nodiscard]] bool wasDeleted(const QString &key) const;

    /// Moves the rituals of a category that is about to be deleted to "General".
    void deleteCategoryCheck(const CategoryVO &category);
    /// Rituals that still point at the local key of the category's name follow it to its present key.
    void updateGoals(const CategoryVO &category);
    /// Points a category's rituals at its new key, which the server then has to hear of.
    void updateGoalsEx(const QString &oldKey, const QString &newKey);

    /// After a reset of the server, trims the names of the rituals with a local key and marks them as new, and marks
    /// every other live ritual as changed, since the server may have lost it.
    void attemptFixUp();

private:
    [[nodiscard]] std::optional<GoalList> select(const QString &clause,
                                                 SqlConnection::Parameters parameters) const override;
    void write(const GoalVO &goal) override;
    void moveChildren(const QString &oldKey, const QString &newKey) override;
    void removeUnsent(const QString &key) override { deleteGoal(key); }
    void removeDeleted(const QString &key) override;
    void retire(const QString &key);
    [[nodiscard]] bool categoryHolds(const QString &key) const;
    void repair(GoalVO goal);

    GoalLogDAO &_logs;
};
