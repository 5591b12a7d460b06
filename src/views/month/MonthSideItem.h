#pragma once

#include "views/month/MonthSide.h"

#include <QImage>
#include <QQuickItem>

#include <array>

/// Puts a `MonthSide` into a layout, at the panel's own size.
///
/// It paints the panel into pictures of its own, two in turn: the one on screen stays with its texture while the next
/// is painted, so that no page copies the whole panel before painting it.
class MonthSideItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MonthSide *side MEMBER _side NOTIFY sideChanged REQUIRED)

public:
    explicit MonthSideItem(QQuickItem *parent = nullptr);

signals:
    void sideChanged();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void follow();

    MonthSide *_side = nullptr;
    std::array<QImage, 2> _pictures;
    int _next = 0;
};
