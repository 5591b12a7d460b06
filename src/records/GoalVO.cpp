/*
 * Builds the awesomeness pseudo-ritual, whose key stays empty, and copies rituals.
 */
#include "records/GoalVO.h"

using namespace Qt::StringLiterals;

GoalVO GoalVO::awesomeness()
{
    const QString name = u"Awesomeness"_s;
    return {
        .name = name,
        .description =
            u"You have achieved Awesomeness when you managed to complete ALL of your commitments for a given day."_s,
        .reason = u"Because you are AWESOME!"_s,
        .categoryname = name,
        .numperweek = DAYS_PER_WEEK,
    };
}

void GoalVO::Clone(const GoalVO &source)
{
    *this = source;
    // Must follow the assignment, which would otherwise overwrite it with the source's own
    // `dbkey`.
    dbkey = source.key;
}
