#include "views/month/MonthSideItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

MonthSideItem::MonthSideItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void MonthSideItem::componentComplete()
{
    QQuickItem::componentComplete();
    connect(_side, &MonthSide::changed, this, &MonthSideItem::follow);
    connect(this, &QQuickItem::scaleChanged, this, [this] { _side->setShownScale(scale()); });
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
    auto *image = static_cast<QSGImageNode *>(node);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * ratio).toSize();
    if (pixels.isEmpty()) {
        delete image;
        return nullptr;
    }
    if (image == nullptr) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
    }

    // The other picture went with the texture that the node lets go of now.
    QImage &picture = _pictures.at(_next);
    _next = 1 - _next;
    if (picture.size() != pixels)
        picture = QImage(pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    _side->paint(painter);
    painter.end();

    image->setTexture(window()->createTextureFromImage(picture));
    image->setRect(boundingRect());
    image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return image;
}
