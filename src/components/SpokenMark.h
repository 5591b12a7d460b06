#pragma once

#include "records/TargetDays.h"
#include "records/WeekValue.h"

#include <QString>

/// How a day's mark is put into words for those who cannot look at it, in the week and the month alike: its pearl,
/// and what the ritual asks of the day.
[[nodiscard]] QString spokenMark(Pearl pearl, Target target);
