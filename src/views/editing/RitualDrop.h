#pragma once

#include "records/GoalVO.h"

/// The rituals to store after the one at `dropped` has been dragged there, with their new numbers: that one first,
/// then those below it that make room. Where it can, the ritual is numbered next to one of its own category.
[[nodiscard]] GoalList renumberedByDrop(const GoalList &rows, int dropped);
