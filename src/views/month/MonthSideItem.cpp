#include "views/month/MonthSideItem.h"

void MonthSideItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    setOpaquePainting(true);
    connect(_side, &MonthSide::changed, this, &MonthSideItem::follow);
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
