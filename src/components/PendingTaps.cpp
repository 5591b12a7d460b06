/*
 * Holds back each cell's tap in a timer, so that quick taps in a row are sent as one click event
 * with the last pearl: taps at 0 and 300 ms give one report at 800 ms.
 */
#include "components/PendingTaps.h"

#include <QScopedValueRollback>

using namespace std::chrono_literals;

namespace {
constexpr auto WAIT_FOR_FURTHER_TAPS = 500ms;
}

void PendingTaps::add(Cell cell, Pearl pearl)
{
    DataTimer<Pearl> &wait = _waits.try_emplace(cell, _context.clock()).first->second;
    wait.data = pearl;
    wait.start(WAIT_FOR_FURTHER_TAPS, [this, cell] { report(cell); });
}

std::optional<Pearl> PendingTaps::at(Cell cell) const
{
    const auto wait = _waits.find(cell);
    return wait == _waits.end() ? std::nullopt : std::optional(wait->second.data);
}

void PendingTaps::reportAll()
{
    // Storing one tap leaves the rows as they are, so the other cells go on waiting.
    while (!_reporting && !_waits.empty())
        report(_waits.begin()->first);
}

void PendingTaps::report(Cell cell)
{
    // Copied out first, since erasing the entry destroys the timer and its data.
    const Pearl pearl = _waits.at(cell).data;
    _waits.erase(cell);
    // A `reportAll` reached from within the send returns at once.
    const QScopedValueRollback reporting(_reporting, true);
    _context.send(
        GoalLogEvent{.type = GoalLogEvent::LOGCLICK, .colnum = cell.colnum, .rownum = cell.rownum, .value = pearl});
}
