/*
 * Makes keys for new records and remembers which keys were replaced by others. Server keys carry
 * the account's unique ID. While there is none, newLogKey() falls back to a local key, which
 * isForeign() later picks out. Replaced keys count as taken, and current() follows them to the key
 * now in use.
 */
#include "models/RecordKeys.h"

#include "enum/Setting.h"
#include "platform/SettingsStore.h"
#include "services/StaticUtils.h"
#include "services/URLEncoding.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr int LONGEST_NAME = 400;
constexpr int HIGHEST_RECORD_NUMBER = 1000;
constexpr int HIGHEST_LOG_NUMBER = 10000;

QString nameKey(const QString &name)
{
    // The name is cut before it is encoded, so that no encoded character is split.
    return StaticUtils::tidyStringEx(URLEncoding::encode(StaticUtils::tidyString(name.left(LONGEST_NAME))));
}

} // namespace

RecordKeys::RecordKeys(SettingsStore &settings, QRandomGenerator &random) : _settings(settings), _random(random) {}

QString RecordKeys::uniqueID() const
{
    // An empty ID is not kept as an answer: the store is asked again until it has one.
    if (_uniqueID.isEmpty())
        _uniqueID = _settings.value(Setting::UNIQUE_ID).toString();
    return _uniqueID;
}

void RecordKeys::setUniqueID(const QString &id)
{
    _uniqueID = id;
    _settings.setValue(Setting::UNIQUE_ID, id);
}

std::optional<QString> RecordKeys::getUniqueKeyByString(const QString &name, RecordKind kind) const
{
    if (name.isEmpty() || uniqueID().isEmpty())
        return std::nullopt;
    return firstFree(kind, serverPrefix() + nameKey(name) + u'_', draw(HIGHEST_RECORD_NUMBER));
}

std::optional<QString> RecordKeys::getUniqueKeyGoalLog(int week, const QString &name, bool awesome) const
{
    if (uniqueID().isEmpty())
        return std::nullopt;
    // The week alone identifies this log, so the key has no random number and is not checked for
    // being taken.
    if (awesome)
        return serverPrefix() + u"AWS__"_s + QString::number(week);
    const QString stem = serverPrefix() + nameKey(name) + u"__"_s + QString::number(week) + u'_';
    return firstFree(RecordKind::GoalLog, stem, draw(HIGHEST_LOG_NUMBER));
}

QString RecordKeys::freeLocalKey(const QString &wanted, RecordKind kind) const
{
    // A taken key "x" becomes "x_2", then "x_3" and so on.
    return isTaken(kind, wanted) ? firstFree(kind, wanted + u'_', 2) : wanted;
}

QString RecordKeys::newLogKey(int week, const QString &goalName) const
{
    if (const auto key = getUniqueKeyGoalLog(week, goalName, goalName == Keys::AWESOME_NAME))
        return *key;
    return freeLocalKey(Keys::localLog(week, goalName), RecordKind::GoalLog);
}

bool RecordKeys::isMadeFrom(const QString &key, const QString &name) const
{
    if (Keys::isLocal(key))
        return Keys::nameInLocal(key) == name;
    // Drops the number after the last underscore, so "VAR_7__Run_12" is compared as "VAR_7__Run".
    return key.left(key.lastIndexOf(u'_')) == serverPrefix() + nameKey(name);
}

bool RecordKeys::isForeign(const QString &key) const
{
    return Keys::isLocal(key) || (!uniqueID().isEmpty() && !key.startsWith(serverPrefix()));
}

void RecordKeys::noteReplaced(RecordKind kind, const QString &oldKey, const QString &newKey)
{
    // Clearing the new key's own entry keeps the chain from closing into a loop. After A became B
    // and B became A again, only B to A remains.
    _replaced.remove({kind, newKey});
    _replaced.insert({kind, oldKey}, newKey);
}

QString RecordKeys::current(RecordKind kind, QString key) const
{
    // A key that is still held was not replaced after all: the change was rolled back.
    while (_replaced.contains({kind, key}) && !(_isHeld && _isHeld(kind, key)))
        key = _replaced.value({kind, key});
    return key;
}

QString RecordKeys::serverPrefix() const
{
    return u"VAR_"_s + uniqueID() + u"__"_s;
}

bool RecordKeys::isTaken(RecordKind kind, const QString &key) const
{
    // A replaced key must not be given out again, as current() could lead the new record to
    // another one.
    return _replaced.contains({kind, key}) || (_isHeld && _isHeld(kind, key));
}

QString RecordKeys::firstFree(RecordKind kind, const QString &stem, int number) const
{
    // Counts up from the drawn number and may pass the highest one that can be drawn.
    while (isTaken(kind, stem + QString::number(number)))
        ++number;
    return stem + QString::number(number);
}

int RecordKeys::draw(int highest) const
{
    // Rounding makes both 0 and `highest` possible.
    return qRound(_random.bounded(double(highest)));
}
