#pragma once

#include "records/Week.h"

#include <bit>

/// What a ritual asks of one day.
enum class Target { None = 0, Targeted = 1, Committed = 2 };

/// The weekdays on which a ritual is meant to be done, and whether they are firm commitments.
class TargetDays {
public:
    constexpr TargetDays() = default;
    constexpr explicit TargetDays(int mask) : _mask(mask) {}

    [[nodiscard]] constexpr int mask() const { return _mask; }
    [[nodiscard]] constexpr bool has(Weekday day) const { return _mask & flagOf(day); }
    [[nodiscard]] constexpr bool isCommitment() const { return _mask & COMMITMENT; }
    /// The number of ticked days: the ritual's `numperweek`.
    [[nodiscard]] constexpr int count() const { return std::popcount(static_cast<unsigned>(_mask & ALL_DAYS)); }

    [[nodiscard]] constexpr Target at(int column, FirstDay firstDay) const
    {
        if (!isColumn(column) || !has(weekdayOf(column, firstDay)))
            return Target::None;
        return isCommitment() ? Target::Committed : Target::Targeted;
    }

    [[nodiscard]] constexpr TargetDays with(Weekday day, bool ticked) const { return withFlag(flagOf(day), ticked); }
    [[nodiscard]] constexpr TargetDays withCommitment(bool firm) const { return withFlag(COMMITMENT, firm); }

    bool operator==(const TargetDays &) const = default;

private:
    static constexpr int ALL_DAYS = 127;
    static constexpr int COMMITMENT = 128;

    static constexpr int flagOf(Weekday day) { return 1 << static_cast<int>(day); }
    [[nodiscard]] constexpr TargetDays withFlag(int flag, bool on) const
    {
        return TargetDays(on ? _mask | flag : _mask & ~flag);
    }

    int _mask = 0;
};
