/*
 * Ties the side panel to the scene graph: a change of the panel sets the item's implicit size and
 * asks for a new frame, and the node then fetches what it has to show. Changes of size or pixel
 * ratio ask for one too.
 */
#include "views/month/MonthSideItem.h"

#include "views/month/MonthSideNode.h"

#include <QQuickWindow>

MonthSideItem::MonthSideItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void MonthSideItem::componentComplete()
{
    QQuickItem::componentComplete();
    // The panel is a required property, which is set by the time the component is complete, but
    // not yet in the constructor.
    connect(_side, &MonthSide::changed, this, &MonthSideItem::follow);
    connect(this, &QQuickItem::scaleChanged, this, [this] { _side->setShownScale(scale()); });
    // A scale set before the connection was made has sent no signal that reaches the panel.
    _side->setShownScale(scale());
    follow();
}

void MonthSideItem::follow()
{
    setImplicitSize(_side->size().width(), _side->size().height());
    update();
}

void MonthSideItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void MonthSideItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

QSGNode *MonthSideItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData * /*data*/)
{
    if (size().isEmpty()) {
        delete node;
        return nullptr;
    }
    auto *scene = node ? static_cast<MonthSideNode *>(node) : new MonthSideNode(window());
    scene->show(*_side, window()->effectiveDevicePixelRatio(), smooth());
    return scene;
}
