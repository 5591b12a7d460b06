/*
 * Joins a phrase about the weekly number of times with the letters of the chosen days.
 */
#include "views/month/CommitmentLine.h"

using namespace Qt::StringLiterals;

namespace {

QString words(const GoalVO &goal)
{
    // The order decides: seven times a week wins over chosen days, though their letters still
    // follow the phrase.
    if (goal.numperweek == DAYS_PER_WEEK)
        return u"Do this every day!"_s;
    if (goal.numperweek == 0)
        return u"No specific weekly commitment."_s;
    if (goal.dowtarget.isCommitment())
        return u"Commitment for these days: "_s;
    return u"%1 times per week."_s.arg(goal.numperweek);
}

QString dayLetters(TargetDays days, FirstDay firstDay)
{
    if (days == TargetDays())
        return {};
    QString letters;
    for (int column = 1; column <= DAYS_PER_WEEK; ++column) {
        const Weekday day = weekdayOf(column, firstDay);
        if (!days.has(day))
            continue;
        letters += letterOf(day);
        // Letters are parted by a space after each; Sunday gets its own only when it opens the
        // week.
        if (day != Weekday::Sunday || firstDay == FirstDay::Sunday)
            letters += u' ';
    }
    return u" ( %1)"_s.arg(letters);
}

} // namespace

QString commitmentLine(const GoalVO &goal, FirstDay firstDay)
{
    return words(goal) + dayLetters(goal.dowtarget, firstDay);
}
