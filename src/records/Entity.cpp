/*
 * Finds fields by a linear search from the front, so the first of two namesakes wins, and derives
 * numbers and flags from that text.
 */
#include "records/Entity.h"

QString Entity::text(QStringView name) const
{
    for (const auto &field : _fields) {
        if (field.first == name)
            return field.second;
    }
    return {};
}

int Entity::integer(QStringView name) const
{
    return text(name).toInt();
}

bool Entity::flag(QStringView name) const
{
    return text(name) == u"true" || integer(name) != 0;
}
