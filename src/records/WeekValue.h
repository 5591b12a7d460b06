#pragma once

#include "records/Week.h"

#include <optional>

/// The mark of one ritual on one day.
enum class Pearl { None = 0, Gold = 1, Blue = 2 };

/// What a tap makes of a pearl.
constexpr Pearl nextPearl(Pearl pearl)
{
    return pearl == Pearl::None ? Pearl::Gold : pearl == Pearl::Gold ? Pearl::Blue : Pearl::None;
}

/// The pearls of one ritual in one week: two bits for each day.
///
/// There are eight slots, from the Sunday that opens the week number to the Sunday after it. A week from Sunday
/// shows the first seven; a week from Monday shows the last seven and carries two flags above them.
class WeekValue {
public:
    /// Stored values below this are laid out from Sunday.
    static constexpr int SUNDAY_LAYOUT_BELOW = 65000;
    /// Stored values above this, if flagged, are laid out from Monday.
    static constexpr int MONDAY_LAYOUT_ABOVE = 130000;

    constexpr WeekValue() = default;
    constexpr explicit WeekValue(int bits) : _bits(bits) {}
    [[nodiscard]] static WeekValue empty(FirstDay firstDay);
    /// What a category's header row holds in place of pearls.
    [[nodiscard]] static constexpr WeekValue header() { return WeekValue(-1); }

    [[nodiscard]] constexpr int bits() const { return _bits; }
    [[nodiscard]] Pearl at(int column, FirstDay firstDay) const;
    /// Rebuilds the value from its seven columns with one of them changed; whatever else it held is dropped.
    [[nodiscard]] WeekValue with(int column, Pearl pearl, FirstDay firstDay) const;
    /// Takes the other value's pearl on every day that has none here.
    [[nodiscard]] WeekValue filledFrom(WeekValue other) const;

    /// The layout that the flags show; none for a value that fits neither.
    [[nodiscard]] std::optional<FirstDay> layout() const;
    /// The same slots under the flags of the given layout.
    [[nodiscard]] WeekValue flaggedFor(FirstDay firstDay) const;
    /// The Sunday that the given layout shows.
    [[nodiscard]] Pearl sunday(FirstDay firstDay) const { return at(sundayColumn(firstDay), firstDay); }

    /// Slot 0 is the Sunday that opens the week number, slot 7 the Sunday after it.
    static constexpr int SLOTS = 8;
    [[nodiscard]] Pearl inSlot(int slot) const;
    [[nodiscard]] WeekValue withSlot(int slot, Pearl pearl) const;
    /// Whether the flags' layout shows the slot; the one Sunday that it does not show may still hold a pearl.
    [[nodiscard]] bool shows(int slot) const;

    bool operator==(const WeekValue &) const = default;

private:
    int _bits = 0;
};
