#pragma once

#include "enum/CRUD.h"
#include "managers/AccountAnswers.h"
#include "managers/RitualLists.h"

/// Holds the rituals and categories as the screens show them, and turns the screens' requests into records to store.
class GoalManager : public AccountAnswers {
    Q_OBJECT

public:
    using AccountAnswers::AccountAnswers;

    [[nodiscard]] const GoalList &goalListGrouped() const { return _lists.grouped; }
    [[nodiscard]] const GoalList &goalListDeactive() const { return _lists.deactivated; }
    [[nodiscard]] const CategoryList &goalCategories() const { return _categories; }
    /// Whether there is any ritual, active or not.
    [[nodiscard]] bool bGotGoals() const { return numGoals() + numDeactiveGoals() > 0; }
    [[nodiscard]] int numGoals() const;
    [[nodiscard]] int numDeactiveGoals() const { return static_cast<int>(_lists.deactivated.size()); }

    void goalCRUD(CRUD operation, GoalVO goal, bool moreFollow = false);
    /// A category that an active ritual uses is not deleted.
    void categoryCRUD(CRUD operation, CategoryVO category);
    /// Moves every ritual's number into its category's block, after the categories have been reordered.
    void goalReorder();

    /// No rows means that they could not be read: the list stays.
    void setGoalCategories(const std::optional<CategoryList> &rows);
    void setGoals(const GoalList &rows);

signals:
    void goalListGroupedChange();
    void goalListDeactiveChange();
    void goalCategoriesChange();

private:
    template <class Record>
    CRUD prepareForStoring(Record &record, RecordKind kind, CRUD operation) const;
    void storeCategory(CRUD operation, CategoryVO category);
    void regroup();

    GoalList _rows; ///< As they were stored.
    RitualLists _lists;
    CategoryList _categories;
};
