#pragma once

#include "records/GoalVO.h"

/// What a ritual asks of a week, in words and day letters: "3 times per week. ( M W F )".
[[nodiscard]] QString commitmentLine(const GoalVO &goal, FirstDay firstDay);
