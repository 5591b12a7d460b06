/*
 * Names the pearl first and adds the target only where there is one, as in "gold pearl, target
 * day".
 */
#include "components/SpokenMark.h"

using namespace Qt::StringLiterals;

QString spokenMark(Pearl pearl, Target target)
{
    QString words = pearl == Pearl::Gold ? u"gold pearl"_s : pearl == Pearl::Blue ? u"blue pearl"_s : u"no pearl"_s;
    if (target == Target::Targeted)
        words += u", target day"_s;
    else if (target == Target::Committed)
        words += u", committed day"_s;
    return words;
}
