/*
 * Stores the categories, each with a state that tells what the server has yet to hear of it. A
 * change made here is written first and sent only once the write has held; a new category is
 * stored but not sent from here. Rituals point at a category by its key, so a new key, a removal
 * and the repair after a reset reach into the table `goals` too.
 */
#include "database/tables/CategoryDAO.h"

#include "database/tables/GoalDAO.h"
#include "events/GoalEvent.h"

using namespace Qt::StringLiterals;

namespace {
constexpr std::pair<QLatin1StringView, QLatin1StringView> DEFAULTS[] = {
    {CategoryVO::GENERAL, "Default category"_L1},
    {"Health"_L1, "Health and Fitness"_L1},
    {"Relationships"_L1, "Friends, Family, and Community"_L1},
    {"Home"_L1, "Home"_L1},
    {"Work"_L1, "Career"_L1},
    {"Fun"_L1, "Fun, Recreation, and Hobbies"_L1},
    {"Money"_L1, "Finances"_L1},
    {"Growth"_L1, "Personal Development/Growth"_L1},
};
} // namespace

CategoryDAO::CategoryDAO(const Context &context, SqlConnection &connection, GoalDAO &goals)
    : NamedRecordDAO(context, connection, RecordKind::Category, u"categories"_s), _goals(goals)
{
}

std::optional<CategoryList> CategoryDAO::getCategories() const
{
    return select(u"ORDER BY myorder, rowid"_s, {});
}

void CategoryDAO::storeDefaults()
{
    // The place in the list gives the number: the first entry gets 1, "Health" 2 and "Growth" 8. A
    // default whose key is found is updated, not added a second time.
    int order = 0;
    for (const auto &[name, description] : DEFAULTS) {
        const auto key = _context.app.getUniqueKeyByString(name, RecordKind::Category);
        postCategory(key ? CRUD::UPDATE : CRUD::CREATE,
                     {.key = key.value_or(QString()), .name = name, .description = description, .myorder = ++order});
    }
}

void CategoryDAO::postCategory(CRUD operation, CategoryVO category)
{
    if (!beginChange(operation, category))
        return;
    if (!_sql.within([&] { write(category); }) || !mayUploadNow() || operation == CRUD::CREATE)
        return;
    _context.send(GoalEvent{.type = operation == CRUD::DELETE ? GoalEvent::DELETECATEGORY : GoalEvent::PUTGOALCATEGORY,
                            .categoryvo = category});
}

bool CategoryDAO::deleteCategory(const QString &key)
{
    // Asks for rows in any state: a ritual marked as deleted but still stored holds its category
    // in place as well.
    if (_sql.exists(u"SELECT 1 FROM goals WHERE categorykey = ?"_s, {key}))
        return false;
    remove(key);
    return true;
}

void CategoryDAO::attemptFixUp()
{
    _sql.within([this] {
        for (const CategoryVO &category : where(ON_SERVER)) {
            // A category with a server key keeps it, and turns into a changed one only if it was
            // in step; any other state stays.
            if (!Keys::isLocal(category.key)) {
                if (category.onserver == SyncState::InStep)
                    setState(category.key, SyncState::Changed);
                continue;
            }
            setState(category.key, SyncState::Created);
            _sql.execute(u"UPDATE goals SET onserver = 1 WHERE categorykey = ? AND "_s + LIVE, {category.key});
        }
    });
}

std::optional<CategoryList> CategoryDAO::select(const QString &clause, SqlConnection::Parameters parameters) const
{
    return _sql.select(u"SELECT dbkey, name, description, myorder, onserver FROM categories "_s + clause, parameters,
                       [](const QSqlQuery &row) {
                           const QString key = row.value(0).toString();
                           return CategoryVO{.dbkey = key,
                                             .key = key,
                                             .name = row.value(1).toString(),
                                             .description = row.value(2).toString(),
                                             .myorder = row.value(3).toInt(),
                                             .onserver = stateOf(row.value(4))};
                       });
}

void CategoryDAO::write(const CategoryVO &category)
{
    // Replaces the whole row of that key, so the record must carry every column: one left empty
    // would blank what was stored.
    _sql.execute(u"REPLACE INTO categories (dbkey, name, description, myorder, onserver) VALUES (?,?,?,?,?)"_s,
                 {category.key, category.name, category.description, category.myorder, column(category.onserver)});
}

void CategoryDAO::moveChildren(const QString &oldKey, const QString &newKey)
{
    // Rituals that were in step become changed by this, since they now name another category key.
    _goals.updateGoalsEx(oldKey, newKey);
}
