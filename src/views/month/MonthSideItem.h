#pragma once

#include "views/month/MonthSide.h"

#include <QQuickPaintedItem>

/// Puts a `MonthSide` into a layout, at the panel's own size.
class MonthSideItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MonthSide *side MEMBER _side NOTIFY sideChanged REQUIRED)

public:
    void paint(QPainter *painter) override;

signals:
    void sideChanged();

protected:
    void componentComplete() override;

private:
    void follow();

    MonthSide *_side = nullptr;
};
