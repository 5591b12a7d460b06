#pragma once

#include "events/GoalLogEvent.h"
#include "models/Context.h"
#include "services/DataTimer.h"

#include <map>

/// The taps on the week grid that wait for further taps on the same cell before they are reported.
class PendingTaps {
public:
    struct Cell {
        int rownum; ///< From 1, header rows counted.
        int colnum;

        // NOLINTNEXTLINE(modernize-use-nullptr): the generated comparison holds a literal 0.
        auto operator<=>(const Cell &) const = default;
    };

    explicit PendingTaps(const Context &context) : _context(context) {}

    /// Starts the cell's wait, or starts it again.
    void add(Cell cell, Pearl pearl);
    [[nodiscard]] std::optional<Pearl> at(Cell cell) const;
    /// Reports every tap now, because rows and columns are about to mean something else.
    void reportAll();

private:
    void report(Cell cell);

    Context _context;
    std::map<Cell, DataTimer<Pearl>> _waits;
    bool _reporting = false;
};
