/*
 * Packs a week's pearls into one integer, slot s at bits 2s and 2s + 1, with the layout flags
 * above them. Columns are turned into slots by the layout before bits are touched, and each change
 * returns a new value.
 */
#include "records/WeekValue.h"

namespace {
constexpr int SLOT_MASK = 0b11;
constexpr int MONDAY_FLAG = 65536;
constexpr int MONDAY_FLAGS = MONDAY_FLAG | 131072;
} // namespace

WeekValue WeekValue::empty(FirstDay firstDay)
{
    return WeekValue().flaggedFor(firstDay);
}

Pearl WeekValue::at(int column, FirstDay firstDay) const
{
    return isColumn(column) ? inSlot(slotOf(column, firstDay)) : Pearl::None;
}

WeekValue WeekValue::with(int column, Pearl pearl, FirstDay firstDay) const
{
    WeekValue rebuilt = empty(firstDay);
    for (int each = 1; each <= DAYS_PER_WEEK; ++each)
        rebuilt = rebuilt.withSlot(slotOf(each, firstDay), each == column ? pearl : at(each, firstDay));
    return rebuilt;
}

WeekValue WeekValue::filledFrom(WeekValue other) const
{
    WeekValue filled = *this;
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (inSlot(slot) == Pearl::None)
            filled = filled.withSlot(slot, other.inSlot(slot));
    }
    return filled;
}

std::optional<FirstDay> WeekValue::layout() const
{
    // Eight Blue slots come to 43690, so pearls alone stay below the limit, while the Monday flags
    // add 196608. The header's -1 also lands here.
    if (_bits < SUNDAY_LAYOUT_BELOW)
        return FirstDay::Sunday;
    if (_bits > MONDAY_LAYOUT_ABOVE && (_bits & MONDAY_FLAG))
        return FirstDay::Monday;
    return std::nullopt;
}

WeekValue WeekValue::flaggedFor(FirstDay firstDay) const
{
    return WeekValue(firstDay == FirstDay::Monday ? _bits | MONDAY_FLAGS : _bits & ~MONDAY_FLAGS);
}

Pearl WeekValue::inSlot(int slot) const
{
    // For bits 128, slot 3 is 128 >> 6 = 2, so Blue. The unused pattern 3 reads as Gold.
    const int bits = (_bits >> (2 * slot)) & SLOT_MASK;
    return bits == SLOT_MASK ? Pearl::Gold : static_cast<Pearl>(bits);
}

WeekValue WeekValue::withSlot(int slot, Pearl pearl) const
{
    return WeekValue((_bits & ~(SLOT_MASK << (2 * slot))) | (static_cast<int>(pearl) << (2 * slot)));
}

bool WeekValue::shows(int slot) const
{
    // A value that fits neither layout is treated like one from Sunday, so slot 7 is hidden.
    const int hidden = layout() == FirstDay::Monday ? 0 : SLOTS - 1;
    return slot >= 0 && slot < SLOTS && slot != hidden;
}
