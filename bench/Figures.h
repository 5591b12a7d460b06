#pragma once

#include <functional>

/// Measures one figure: the app's cost over that of its floor, each the median of samples taken in turns.
class Figure {
public:
    /// Gives one sample, in any unit that the floor shares.
    using Sample = std::function<double()>;

    static void compare(const char *name, double limit, int samples, const Sample &app, const Sample &floor);
    static void report(const char *name, double value, double limit);
};

/// The milliseconds that a piece of work takes.
[[nodiscard]] double timeOf(const std::function<void()> &work);
/// A sample that is the time of a piece of work.
[[nodiscard]] Figure::Sample timed(std::function<void()> work);

void measureDatabase();
void measureScreens();
void measureStart();
