#pragma once

#include "components/PaintCache.h"
#include "records/Month.h"

#include <QFont>
#include <QImage>
#include <QMap>

#include <array>

class ApplicationDataModel;
class QPainter;

/// Paints day cells in the pearl style that was current when it was made: target rings, pearl and number.
class MonthItemRendererMobile {
public:
    static constexpr QRgb pearlOtherColor = 0xFFFFFF;

    explicit MonthItemRendererMobile(const ApplicationDataModel &app);

    [[nodiscard]] static QColor numberColour(int pearlStyle, Pearl pearl);

    [[nodiscard]] QSize size() const { return _size; }
    /// The file of the cell's pearl; empty when it shows none.
    [[nodiscard]] QString pictureOf(const MonthCell &cell) const;
    /// The ground and the grid lines that every cell has, in its month or not.
    void paintGround(QPainter &painter, QPoint corner) const;
    /// What shows over the ground of a day of the month; nothing for a cell outside it. `beforeAnother` tells that a
    /// cell follows on its right.
    void paint(QPainter &painter, QPoint corner, const MonthCell &cell, bool beforeAnother) const;

private:
    /// The part of a picture that is not transparent, and where it lies in the picture, in units.
    struct Number {
        QImage image;
        QPointF offset;
    };

    /// The ground with the cell's rings and pearl, all that lies under its number; `clipped` keeps a wide ring within
    /// the cell.
    void paintBase(QPainter &painter, const MonthCell &cell, bool clipped) const;
    [[nodiscard]] QImage numberImage(int day, Pearl pearl) const;
    [[nodiscard]] static Number inkOf(const QImage &image);

    const ApplicationDataModel &_app;
    QSize _size;
    QFont _font;
    std::array<QImage, 3> _pearls; ///< By `Pearl`, at the size that they are drawn in.
    std::array<QImage, 3> _rings;  ///< By `Target`.
    mutable QMap<std::pair<int, Pearl>, Number> _numbers;
    /// By rings and pearl: three of each.
    PaintCache _bases{PaintCache::Cover::Whole, 9};
};
