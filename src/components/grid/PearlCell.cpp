/*
 * Answers for one cell of the grid by asking the grid each time with the cell's row and position,
 * so it keeps no copy of what is shown. Building the first cell also installs the factory through
 * which Qt gets a screen reader's view of it.
 */
#include "components/grid/PearlCell.h"

#include "components/TargetRings.h"
#include "components/Viewport.h"
#include "components/grid/PearlCellReader.h"

PearlCell::PearlCell(QQuickItem *parent) : QQuickItem(parent)
{
    // A static local is initialised once, so later cells do not install the factory again.
    static const bool readable = [] {
        QAccessible::installFactory(&PearlCellReader::factory);
        return true;
    }();
    Q_UNUSED(readable)
}

QUrl PearlCell::picture() const
{
    return assetUrl(_grid->pictureOf(_grid->lookAt(_row, _position)));
}

QUrl PearlCell::rings() const
{
    return TargetRings::urlOf(_grid->lookAt(_row, _position).rings, static_cast<int>(height()));
}

QString PearlCell::spokenName() const
{
    return _grid->spokenAt(_row, _position);
}

void PearlCell::press()
{
    _grid->tap(_row, _position);
}

void PearlCell::componentComplete()
{
    QQuickItem::componentComplete();
    connect(_grid, &WeekGrid::spokenChanged, this, [this](int row) {
        // A negative row stands for all rows; otherwise a change of row 2 is passed over by a cell
        // of row 3.
        if (row >= 0 && row != _row)
            return;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });
}
