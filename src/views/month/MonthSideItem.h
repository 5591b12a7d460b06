#pragma once

#include "views/month/MonthSide.h"

#include <QQuickItem>

/// Puts a `MonthSide` into a layout, at the panel's own size, as a scene of pictures that are kept.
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
};
