#pragma once

#include "enum/CRUD.h"
#include "managers/AccountAnswers.h"
#include "managers/RitualLists.h"

/// Holds the rituals and categories as the screens show them, and turns the screens' requests into records to store.
///
/// It is the one owner of the grouped ritual list: the week, the month and the presenter read `rituals()`.
class GoalManager : public AccountAnswers {
    Q_OBJECT

public:
    using AccountAnswers::AccountAnswers;

    /// Stays the same object for the whole run; its contents change between `ritualsAboutToChange` and
    /// `goalListGroupedChange`.
    [[nodiscard]] const Rituals &rituals() const { return _lists; }
    [[nodiscard]] const CategoryList &goalCategories() const { return _categories; }

    void goalCRUD(CRUD operation, GoalVO goal, bool moreFollow = false);
    /// A category that an active ritual uses is not deleted.
    void categoryCRUD(CRUD operation, CategoryVO category);
    /// Moves every ritual's number into its category's block, after the categories have been reordered.
    void goalReorder();

    /// No rows means that they could not be read: the list stays.
    void setGoalCategories(const std::optional<CategoryList> &rows);
    void setGoals(const GoalList &rows);

signals:
    /// The last moment at which a row of the grouped list still means what it meant.
    void ritualsAboutToChange();
    void goalListGroupedChange();
    void goalCategoriesChange();

private:
    template <class Record>
    CRUD prepareForStoring(Record &record, RecordKind kind, CRUD operation) const;
    void storeCategory(CRUD operation, CategoryVO category);
    void regroup();

    GoalList _rows; ///< As they were stored.
    Rituals _lists;
    CategoryList _categories;
};
