#pragma once

#include "records/Month.h"

/// The ENML of the bar that shows how many of a month's target days got a gold pearl.
[[nodiscard]] QString metDaysBar(const MonthStats &stats);
