/*
 * Draws the cells in sight through one scene graph node that is kept from frame to frame. Changes
 * of its own look, of the grid's pearls or of its layout merely ask for an update; the next
 * updatePaintNode then reads everything afresh from the grid.
 */
#include "components/grid/PearlGrid.h"

#include "components/grid/CellNodes.h"

#include <QQuickWindow>

PearlGrid::PearlGrid(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &PearlGrid::lookChanged, this, &QQuickItem::update);
}

void PearlGrid::componentComplete()
{
    QQuickItem::componentComplete();
    connect(_grid, &WeekGrid::pearlsChanged, this, &QQuickItem::update);
    connect(_grid, &WeekGrid::layoutChanged, this, &QQuickItem::update);
}

QSGNode *PearlGrid::updatePaintNode(QSGNode *old, UpdatePaintNodeData * /*data*/)
{
    // Qt hands back the node returned last time, or null when there is none yet.
    auto *cells = old ? static_cast<CellNodes *>(old) : new CellNodes(window());
    CellNodes::Style style{.width = _cellWidth, .scale = window()->effectiveDevicePixelRatio(), .line = _lineColor};
    for (const Pearl pearl : {Pearl::None, Pearl::Gold, Pearl::Blue})
        style.files.at(static_cast<size_t>(pearl)) = _grid->pictureOf({.pearl = pearl});
    // The last file is the heading's; the ones before it are indexed by pearl.
    style.files.back() = _grid->pictureOf({.heading = true});
    cells->setStyle(style);

    int count = 0;
    int top = 0;
    const QRectF shown = _shownArea.isEmpty() ? boundingRect() : _shownArea;
    for (int row = 0; row < _grid->rowCount() && top < shown.bottom(); ++row) {
        const int height = _grid->rowHeight(row);
        // Rows above the shown part still add to the top. With rows 50 high and 100 to 300 on
        // show, rows 2 to 5 are drawn: row 1 ends at 100, and the loop stops at row 6, which
        // starts at 300.
        const bool inSight = top + height > shown.top();
        for (int position = 1; inSight && height > 0 && position <= _grid->positions(); ++position) {
            const QRect area((position - 1) * _cellWidth, top, _cellWidth, height);
            cells->show(count++, area, _grid->lookAt(row, position));
        }
        top += height;
    }
    // Cells were numbered without gaps from 0, so the count tells how many of them this frame
    // uses.
    cells->keep(count);
    return cells;
}
