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

    /// A picture that `paint` draws, and where it lies from the cell's corner, in units.
    struct Piece {
        QImage image;
        QPointF offset;
    };
    /// What `paint` draws of a day under its number, as a picture of its own. A scene that keeps the pieces of the
    /// cells then pages by picking pictures. Pieces of one variant look alike.
    [[nodiscard]] QImage baseOf(const MonthCell &cell, bool beforeAnother, qreal ratio) const;
    [[nodiscard]] int baseVariant(const MonthCell &cell, bool beforeAnother) const;
    /// The number of a day as `paint` draws it; its variant is the day and the pearl.
    [[nodiscard]] const Piece &numberOf(const MonthCell &cell) const;

private:
    using Number = Piece;

    /// A ring as wide as the cell is high can reach into the next cell, whose ground covers that part of it; in the
    /// last column it shows past the cell.
    [[nodiscard]] bool spills(const MonthCell &cell, bool beforeAnother) const;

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
