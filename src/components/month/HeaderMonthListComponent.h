#pragma once

#include "records/Week.h"

#include <QFont>

class QPainter;

/// Paints the row of day letters over the month's columns.
class HeaderMonthListComponent {
public:
    explicit HeaderMonthListComponent(int cellWidth);

    [[nodiscard]] int height() const { return _height; }
    void paint(QPainter &painter, QPoint corner, FirstDay firstDay) const;

private:
    int _cellWidth;
    int _height;
    QFont _font;
};
