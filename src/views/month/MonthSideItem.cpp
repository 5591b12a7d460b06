#include "views/month/MonthSideItem.h"

void MonthSideItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    setOpaquePainting(true);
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

void MonthSideItem::paint(QPainter *painter)
{
    _side->paint(*painter);
}
