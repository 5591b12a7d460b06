/*
 * Keeps the keyboard's place on the week grid as a line and a slot, and moves, uses and repairs
 * it. Places are judged by one test, reachable, which asks the grid afresh, so no row's height or
 * heading is remembered here. The owner has to call follow after rows or days change, since the
 * stored place may then be gone.
 */
#include "components/grid/GridKeys.h"

#include "components/WeekGrid.h"

#include <algorithm>

void GridKeys::enter(int todayColumn)
{
    if (!_entered) {
        _entered = true;
        _line = firstRitual();
        // A single day stands in slot 1 whatever its column: with day 4 alone on show, today's
        // column 4 becomes slot 1 and any other today becomes 0, the names.
        const int today = _grid.singleDay() ? (todayColumn == _grid.singleDay() ? 1 : 0) : todayColumn;
        _slot = reachable(_line, today) ? today : 0;
    }
    settle();
    emit placeChanged();
}

bool GridKeys::move(int key)
{
    if (key == Qt::Key_Home || key == Qt::Key_End)
        return moveAlong(key == Qt::Key_Home ? -1 : 1);
    const int across = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int down = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if (across == 0 && down == 0)
        return false;
    // Category headers, the rows that Daily Focus Mode hides and the awesome row's days are passed over.
    for (int line = _line + down, slot = _slot + across;
         line >= Letters && line < _grid.rowCount() && slot >= 0 && slot <= _grid.positions();
         line += down, slot += across) {
        if (reachable(line, slot)) {
            _line = line;
            _slot = slot;
            emit placeChanged();
            return true;
        }
    }
    return false;
}

bool GridKeys::moveAlong(int way)
{
    // The farthest place on the line, the nearer ones in turn when it cannot be reached.
    for (int slot = way < 0 ? 0 : _grid.positions(); slot != _slot; slot -= way) {
        // With 7 days and the place in slot 3, End tries 7, 6, 5 and 4. On the letters Home stops
        // at 1, as slot 0 has no letter.
        if (reachable(_line, slot)) {
            _slot = slot;
            emit placeChanged();
            return true;
        }
    }
    return false;
}

void GridKeys::activate()
{
    if (!reachable(_line, _slot))
        return;
    if (_line == Letters)
        _grid.fillUp(_slot);
    else if (_line == Awesome)
        _grid.openAwesomeness();
    else if (_slot == 0)
        _grid.openRitual(_line);
    else
        _grid.tap(_line, _slot);
}

void GridKeys::follow()
{
    if (settle())
        emit placeChanged();
}

bool GridKeys::settle()
{
    if (reachable(_line, _slot))
        return false;
    // Fewer days may be on show now, so the slot is brought into range before the rows are
    // searched with it.
    _slot = std::min(_slot, _grid.positions());
    // The nearest row below that is still on show, else the nearest above.
    const int from = std::clamp(_line, static_cast<int>(Letters), _grid.rowCount() - 1);
    for (const int step : {1, -1}) {
        for (int line = from; line >= Letters && line < _grid.rowCount(); line += step) {
            if (reachable(line, _slot)) {
                _line = line;
                return true;
            }
        }
    }
    // No line can be reached in this slot, as in a grid without rows, where firstRitual falls back
    // to the awesome row.
    _line = firstRitual();
    _slot = 0;
    return true;
}

bool GridKeys::reachable(int line, int slot) const
{
    if (_grid.rowCount() == 0 || slot < 0 || slot > _grid.positions())
        return false;
    if (line == Letters)
        return slot > 0 && _grid.singleDay() == 0;
    if (line == Awesome)
        return slot == 0;
    // Height 0 marks a hidden row. The bounds come first, so that the grid is not asked about a
    // row it lacks.
    return line >= 0 && line < _grid.rowCount() && _grid.rowHeight(line) > 0 && !_grid.lookAt(line, 1).heading;
}

int GridKeys::firstRitual() const
{
    for (int line = 0; line < _grid.rowCount(); ++line) {
        if (reachable(line, 0))
            return line;
    }
    return Awesome;
}
