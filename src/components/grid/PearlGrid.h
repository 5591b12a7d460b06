#pragma once

#include "components/WeekGrid.h"

#include <QQuickItem>

/// Draws the pearl cells of the week grid, on every day on show, as one item. Paging so changes the pictures of a
/// few nodes rather than items; the `PearlCell`s over it are what taps and screen readers find.
class PearlGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeekGrid *grid MEMBER _grid NOTIFY lookChanged REQUIRED)
    /// Shows between the cells as the lines of the grid.
    Q_PROPERTY(QColor lineColor MEMBER _lineColor NOTIFY lookChanged)
    Q_PROPERTY(int cellWidth MEMBER _cellWidth NOTIFY lookChanged)
    /// The part that the window shows, in the item's own units. Rows outside it get no nodes, so that a page of a long
    /// list changes no more of them than there are cells in sight. Empty for the whole grid.
    Q_PROPERTY(QRectF shownArea MEMBER _shownArea NOTIFY lookChanged)

public:
    explicit PearlGrid(QQuickItem *parent = nullptr);

signals:
    void lookChanged();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    WeekGrid *_grid = nullptr;
    QColor _lineColor;
    int _cellWidth = 0;
    QRectF _shownArea;
};
