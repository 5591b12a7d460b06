/*
 * Builds and takes apart local keys: the fixed prefix, then a name or a week.
 */
#include "records/Keys.h"

bool Keys::isLocal(const QString &key)
{
    return key.startsWith(LOCAL_PREFIX);
}

QString Keys::local(const QString &name)
{
    return LOCAL_PREFIX + name;
}

// Cuts off the prefix's length unchecked, so the key must be one that `isLocal` accepts.
QString Keys::nameInLocal(const QString &key)
{
    return key.mid(LOCAL_PREFIX.size());
}

QString Keys::localLog(int week, const QString &goalName)
{
    return local(QString::number(week) + u'_' + goalName);
}

QString Keys::localComment(int week, int dow, int number)
{
    // Week 5, day 3 gives `__LOCAL__5__3`, and the second comment there `__LOCAL__5__3_2`.
    const QString first = local(QString::number(week) + QLatin1StringView("__") + QString::number(dow));
    return number == 1 ? first : first + u'_' + QString::number(number);
}
