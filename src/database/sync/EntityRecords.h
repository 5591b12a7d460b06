#pragma once

#include "records/CategoryVO.h"
#include "records/CommentVO.h"
#include "records/Entity.h"
#include "records/GoalLogVO.h"
#include "records/GoalVO.h"

/// The records that a download's entities stand for. A field that an entity lacks is left empty.
namespace EntityRecords {

CategoryVO categoryOf(const Entity &entity);
GoalVO goalOf(const Entity &entity);
GoalLogVO logOf(const Entity &entity);
/// The awesome days of a week, under the key and the name that they have here.
GoalLogVO awesomeLogOf(const Entity &entity);
CommentVO commentOf(const Entity &entity);

/// An entity without a key is passed over.
template <class Record>
QList<Record> recordsOf(const EntityList &entities, Record (*read)(const Entity &))
{
    QList<Record> records;
    records.reserve(entities.size());
    for (const Entity &entity : entities) {
        if (Record record = read(entity); !record.key.isEmpty())
            records.append(std::move(record));
    }
    return records;
}

} // namespace EntityRecords
