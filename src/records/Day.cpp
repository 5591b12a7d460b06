/*
 * Picks which of the week values that can hold a day supplies its pearl; two candidates exist only
 * on a Sunday.
 */
#include "records/Day.h"

namespace {

struct Holder {
    Pearl pearl = Pearl::None;
    bool shown = false;
};

Holder holderOf(const std::optional<WeekValue> &value, int slot)
{
    return value ? Holder{value->inSlot(slot), value->shows(slot)} : Holder{};
}

} // namespace

Pearl pearlOn(Day day, const std::optional<WeekValue> &opening, const std::optional<WeekValue> &closing)
{
    const int slot = day.number % DAYS_PER_WEEK;
    const Holder own = holderOf(opening, slot);
    if (slot != 0 || !closing)
        return own.pearl;
    const Holder other = holderOf(closing, WeekValue::SLOTS - 1);
    if (!opening || (other.shown && !own.shown))
        return other.pearl;
    // With equal visibility the closing week counts only if the opening one has no pearl: Gold
    // against Blue stays Gold.
    if (own.shown == other.shown && own.pearl == Pearl::None)
        return other.pearl;
    return own.pearl;
}
