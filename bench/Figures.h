#pragma once

#include <functional>

/// Measures one figure: the app's cost over that of its floor, each the median of samples taken in turns.
class Figure {
public:
    /// Gives one sample, in any unit that the floor shares.
    using Sample = std::function<double()>;

    /// Reports the figure, and gives its value.
    static double compare(const char *name, double limit, int samples, const Sample &app, const Sample &floor);
    /// Gives the value without reporting it.
    static double measure(const char *name, int samples, const Sample &app, const Sample &floor);
    static void report(const char *name, double value, double limit);
    /// Whether any of these figures is to be measured in this run.
    [[nodiscard]] static bool wanted(std::initializer_list<const char *> names);
};

/// How much a figure's value grows from one time the history to ten times: its app grows no faster than its floor.
inline constexpr double GROWTH_LIMIT = 1.5;

struct LongHistory;

/// The milliseconds that a piece of work takes.
[[nodiscard]] double timeOf(const std::function<void()> &work);
/// A sample that is the time of a piece of work.
[[nodiscard]] Figure::Sample timed(std::function<void()> work);

/// Each is given a device with ten times the rituals of the long history, over its weeks up to today.
void measureDatabase(const LongHistory &tenfold);
void measureScreens();
void measureStart(LongHistory &tenfold);
void measureFirstSync();
/// The run that sends everything up again after the server lost the account's records.
void measureResetRepair();
