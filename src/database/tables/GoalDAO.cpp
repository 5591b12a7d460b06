#include "database/tables/GoalDAO.h"

#include "database/tables/GoalLogDAO.h"
#include "events/GoalEvent.h"

using namespace Qt::StringLiterals;

namespace {
constexpr auto COLUMNS = "dbkey, name, shortname, description, reason, categorykey, categoryname, numperweek, "
                         "dowtarget, deactive, myorder, onserver"_L1;
}

GoalDAO::GoalDAO(const Context &context, SqlConnection &connection, GoalLogDAO &logs)
    : NamedRecordDAO(context, connection, RecordKind::Goal, u"goals"_s), _logs(logs)
{
}

GoalList GoalDAO::getGoals() const
{
    return select(u"WHERE %1 ORDER BY myorder, rowid"_s.arg(LIVE), {}).value_or(GoalList());
}

std::optional<GoalVO> GoalDAO::getGoalByName(const QString &name) const
{
    const GoalList rows = where(u"name = ? AND "_s + LIVE, {name});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<QString> GoalDAO::findCategoryKey(const QString &categoryName) const
{
    std::optional<QString> key;
    _sql.forEachRow(u"SELECT dbkey FROM categories WHERE name = ? AND %1 ORDER BY rowid LIMIT 1"_s.arg(LIVE),
                    {categoryName}, [&key](const QSqlQuery &row) { key = row.value(0).toString(); });
    return key;
}

void GoalDAO::postGoal(CRUD operation, GoalVO goal, bool moreFollow)
{
    if (!beginChange(operation, goal))
        return;
    if (Keys::isLocal(goal.categorykey) && !categoryHolds(goal.categorykey))
        goal.categorykey = findCategoryKey(goal.categoryname).value_or(goal.categorykey);
    if (!_sql.within([&] { write(goal); }))
        return;
    if (!moreFollow)
        _context.send(GoalEvent{.type = GoalEvent::GETDATABASEGOALS});

    // The server cannot place the ritual before it has heard of its category, which the next sync sends first.
    if (!Keys::isLocal(goal.key) && Keys::isLocal(goal.categorykey))
        return;
    if (mayUploadNow(operation == CRUD::DELETE ? AtOnce::RitualDelete : AtOnce::Change))
        _context.send(
            GoalEvent{.type = operation == CRUD::DELETE ? GoalEvent::DELETEGOAL : GoalEvent::PUTGOAL, .goalvo = goal});
}

void GoalDAO::deleteGoal(const QString &key)
{
    _sql.within([&] {
        remove(key);
        _sql.execute(u"DELETE FROM goallogs WHERE goalkey = ?"_s, {key});
        // Should the ritual come back, its logs come with it as news.
        _logs.serverCopy().forgetRitual(key);
        retire(key);
    });
}

void GoalDAO::removeDeleted(const QString &key)
{
    _sql.within([&] {
        remove(key);
        retire(key);
    });
}

void GoalDAO::retire(const QString &key)
{
    // A local key never reached the server, and the next ritual of that name may have it again.
    if (!Keys::isLocal(key))
        _sql.execute(u"INSERT OR IGNORE INTO retiredrituals (goalkey) VALUES (?)"_s, {key});
}

bool GoalDAO::wasDeleted(const QString &key) const
{
    // A key is drawn before the change that it is for is stored, maybe before a file of an earlier version has been
    // checked and given this table.
    return _sql.awaitCheck() && _sql.exists(u"SELECT 1 FROM retiredrituals WHERE goalkey = ?"_s, {key});
}

void GoalDAO::deleteCategoryCheck(const CategoryVO &category)
{
    // The lists place a ritual without a category key under "General", or the first category when there is none, so
    // it takes a number after the rituals there: one of its old block would put it among other categories' rituals.
    std::optional<int> next;
    _sql.forEachRow(u"SELECT IFNULL(MAX(g.myorder) + 1, c.myorder * %1 + 1) FROM (SELECT myorder FROM categories "
                    "WHERE dbkey <> ? AND %2 ORDER BY name = ? DESC, myorder, rowid LIMIT 1) c "
                    "LEFT JOIN goals g ON g.myorder / %1 = c.myorder AND g.%2"_s.arg(Order::BLOCK)
                        .arg(LIVE),
                    {category.key, CategoryVO::GENERAL},
                    [&next](const QSqlQuery &row) { next = row.value(0).toInt(); });
    _sql.within([&] {
        const QString members = u"categorykey = ? OR (IFNULL(categorykey, '') = '' AND categoryname = ?)"_s;
        for (GoalVO goal : select(u"WHERE %1 ORDER BY myorder, rowid"_s.arg(members), {category.key, category.name})
                               .value_or(GoalList())) {
            goal.categoryname = CategoryVO::GENERAL;
            goal.categorykey = u""_s;
            if (goal.onserver == SyncState::Deleted) {
                write(goal);
                continue;
            }
            goal.myorder = next ? (*next)++ : goal.myorder;
            postGoal(CRUD::UPDATE, goal);
        }
    });
}

void GoalDAO::updateGoals(const CategoryVO &category)
{
    if (const QString localKey = Keys::local(category.name); !categoryHolds(localKey))
        updateGoalsEx(localKey, category.key);
}

void GoalDAO::updateGoalsEx(const QString &oldKey, const QString &newKey)
{
    _sql.execute(
        u"UPDATE goals SET categorykey = ?, onserver = IIF(%1, onserver, 2) WHERE categorykey = ?"_s.arg(WAITING),
        {newKey, oldKey});
}

void GoalDAO::attemptFixUp()
{
    _sql.within([this] {
        for (const GoalVO &goal : where(LIVE)) {
            if (Keys::isLocal(goal.key))
                repair(goal);
            else if (goal.onserver == SyncState::InStep)
                setState(goal.key, SyncState::Changed);
        }
    });
}

void GoalDAO::repair(GoalVO goal)
{
    const QString name = goal.name.trimmed();
    if (name == goal.name && goal.onserver == SyncState::Created)
        return;
    if (name != goal.name && !find(Keys::local(name))) {
        changeKey(goal.key, Keys::local(name));
        goal.key = Keys::local(name);
    }
    goal.name = name;
    goal.onserver = SyncState::Created;
    write(goal);
    _sql.execute(u"UPDATE goallogs SET onserver = 1 WHERE goalkey = ? AND "_s + LIVE, {goal.key});
    _sql.noteRecordsChanged();
}

std::optional<GoalList> GoalDAO::select(const QString &clause, SqlConnection::Parameters parameters) const
{
    return _sql.select(u"SELECT %1 FROM goals %2"_s.arg(COLUMNS, clause), parameters, [](const QSqlQuery &row) {
        const QString key = row.value(0).toString();
        return GoalVO{
            .dbkey = key,
            .key = key,
            .name = row.value(1).toString(),
            .shortname = row.value(2).toString(),
            .description = row.value(3).toString(),
            .reason = row.value(4).toString(),
            .categorykey = row.value(5).toString(),
            .categoryname = row.value(6).toString(),
            .numperweek = row.value(7).toInt(),
            .dowtarget = TargetDays(row.value(8).toInt()),
            .deactive = row.value(9).toInt(),
            .myorder = row.value(10).toInt(),
            .onserver = stateOf(row.value(11)),
        };
    });
}

void GoalDAO::write(const GoalVO &goal)
{
    // Compared with the row, not told by the record: an open dialog may bring back a name that a sync had changed.
    const bool renamed = !_sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ? AND name = ?"_s, {goal.key, goal.name});
    _sql.execute(u"REPLACE INTO goals (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"_s.arg(COLUMNS),
                 {goal.key, goal.name, goal.shortname, goal.description, goal.reason, goal.categorykey,
                  goal.categoryname, goal.numperweek, goal.dowtarget.mask(), goal.deactive, goal.myorder,
                  column(goal.onserver)});
    if (renamed)
        _sql.execute(u"UPDATE goallogs SET goalname = ? WHERE goalkey = ?"_s, {goal.name, goal.key});
}

void GoalDAO::moveChildren(const QString &oldKey, const QString &newKey)
{
    _logs.updateGoalLogsEx(oldKey, newKey);
}

bool GoalDAO::categoryHolds(const QString &key) const
{
    return _sql.exists(u"SELECT 1 FROM categories WHERE dbkey = ?"_s, {key});
}
