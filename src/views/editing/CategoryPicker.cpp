/*
 * Keeps the choice as a key and works out its row on demand, so a changed list calls for nothing
 * but the two signals.
 */
#include "views/editing/CategoryPicker.h"

#include "presenter/MobileGoalsPresenter.h"
#include "records/Lookup.h"

CategoryPicker::CategoryPicker(const MobileGoalsPresenter &viewadapter, const RecordKeys &keys,
                               const QString &categoryKey)
    : _goalCategories(viewadapter.categoryList), _keys(keys),
      _key(categoryKey.isEmpty() ? _goalCategories.value(0).key : categoryKey)
{
    connect(&viewadapter, &MobileGoalsPresenter::categoryListChange, this, [this] {
        emit namesChanged();
        emit indexChanged();
    });
}

QStringList CategoryPicker::names() const
{
    QStringList names;
    for (const CategoryVO &category : _goalCategories)
        names.append(category.name);
    return names;
}

int CategoryPicker::index() const
{
    // The key is first brought up to date, since a sync may have replaced it. The distance from
    // the start of the list is the row: the third category gives 2.
    const CategoryVO *chosen = findBy(_goalCategories, &CategoryVO::key, _keys.current(RecordKind::Category, _key));
    return chosen ? static_cast<int>(chosen - _goalCategories.data()) : 0;
}

std::optional<CategoryVO> CategoryPicker::selected() const
{
    // The index is 0 for an empty list too, so emptiness is tested before at().
    return _goalCategories.isEmpty() ? std::nullopt : std::optional(_goalCategories.at(index()));
}

void CategoryPicker::pick(int index)
{
    _key = _goalCategories.value(index).key;
    _bCategoryChanged = true;
    emit indexChanged();
}
