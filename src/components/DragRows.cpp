/*
 * Keeps the records as last given apart from the rows on show, and rebuilds the rows from them in
 * `refresh`. A drag runs from `lift` through `carryTo` to `drop` or `putBack`; records that arrive
 * meanwhile are stored and shown when it ends.
 */
#include "components/DragRows.h"

#include "records/Lookup.h"

void DragRows::follow(const QList<DragRow> &records)
{
    _records = records;
    refresh();
}

QStringList DragRows::keys() const
{
    QStringList keys;
    for (const DragRow &row : _shown)
        keys.append(_keys.current(_kind, row.key));
    return keys;
}

void DragRows::setReordering(bool reordering)
{
    _reordering = reordering;
    _rearranged = false;
    setHeld(NONE);
    refresh();
    emit reorderingChanged();
}

void DragRows::lift(int row)
{
    if (!_reordering || _held != NONE || row < 0 || row >= _shown.size())
        return;
    _liftedFrom = row;
    setHeld(row);
}

void DragRows::carryTo(int row)
{
    if (_held == NONE || row == _held || row < 0 || row >= _shown.size())
        return;
    // The list and the model make the same move, so their positions stay in step without a
    // rebuild.
    _shown.move(_held, row);
    _model.move(_held, row);
    setHeld(row);
}

void DragRows::drop()
{
    if (_held == NONE)
        return;
    // Taken before the refresh, which may shift or remove the row.
    const QString key = keys().at(_held);
    _rearranged = true;
    setHeld(NONE);
    refresh();
    // A sync may have deleted the record while it was carried.
    if (const qsizetype row = keys().indexOf(key); row >= 0)
        emit dropped(static_cast<int>(row));
}

void DragRows::putBack()
{
    // The row goes back to where it was lifted, and `_rearranged` is left alone, so the order from
    // earlier drops stays.
    carryTo(_liftedFrom);
    setHeld(NONE);
    refresh();
}

void DragRows::setHeld(int row)
{
    if (std::exchange(_held, row) != row)
        emit heldChanged();
}

void DragRows::refresh()
{
    // Callers that end a drag must therefore clear `_held` first, or the rows would not catch up.
    if (_held != NONE)
        return;
    const QStringList kept = _rearranged ? keys() : QStringList();
    _shown.clear();
    for (const QString &key : kept) {
        const DragRow *record = findBy(std::as_const(_records), &DragRow::key, key);
        // Two kept keys may have become the same one; the first keeps its place.
        if (record && !findBy(_shown, &DragRow::key, key))
            _shown.append(*record);
    }
    for (qsizetype row = 0; row < _records.size(); ++row) {
        // Records not yet shown go in at their stored position: with c, a kept and a, b, c stored,
        // b enters at 1 and gives c, b, a. With nothing kept, this yields the stored order.
        if (!kept.contains(_records.at(row).key))
            _shown.insert(std::min(row, _shown.size()), _records.at(row));
    }
    _model.setRows(_shown);
}
