/*
 * Turns downloaded entities into records by reading their fields by name. Each function touches no
 * table, and recordsOf takes one of them as its reader and drops the records that come out without
 * a key.
 */
#include "database/sync/EntityRecords.h"

#include "records/Keys.h"

namespace EntityRecords {

CategoryVO categoryOf(const Entity &entity)
{
    return {.key = entity.text(u"key"),
            .name = entity.text(u"name"),
            .description = entity.text(u"description"),
            .myorder = entity.integer(u"myorder"),
            .deleted = entity.flag(u"deleted")};
}

// The category's name is not filled in here, because it takes a table to find it:
// populateGoalsFromXML adds it from categorykey before the goal is stored.
GoalVO goalOf(const Entity &entity)
{
    return {.key = entity.text(u"key"),
            .name = entity.text(u"name"),
            .shortname = entity.text(u"shortname"),
            .description = entity.text(u"description"),
            .reason = entity.text(u"reason"),
            .categorykey = entity.text(u"categorykey"),
            .numperweek = entity.integer(u"numperweek"),
            .dowtarget = TargetDays(entity.integer(u"dowtarget")),
            .deactive = entity.integer(u"deactive"),
            .myorder = entity.integer(u"myorder"),
            .goalnamechange = NameChange::ByServer,
            .deleted = entity.flag(u"deleted")};
}

GoalLogVO logOf(const Entity &entity)
{
    return {.key = entity.text(u"key"),
            .week = entity.integer(u"week"),
            .goalkey = entity.text(u"goalkey"),
            .goalname = entity.text(u"goalname"),
            .value = WeekValue(entity.integer(u"value"))};
}

GoalLogVO awesomeLogOf(const Entity &entity)
{
    GoalLogVO log = logOf(entity);
    // Overwrites what logOf read, so that LogDownload knows the log by this key and accepts it
    // without looking for a ritual.
    log.goalkey = Keys::AWESOME_GOAL;
    log.goalname = Keys::AWESOME_NAME;
    return log;
}

CommentVO commentOf(const Entity &entity)
{
    return {.key = entity.text(u"key"),
            .comment = entity.text(u"comment"),
            .week = entity.integer(u"week"),
            .dow = entity.integer(u"dow")};
}

} // namespace EntityRecords
