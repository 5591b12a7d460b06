#pragma once

#include <QImage>
#include <QList>

#include <functional>
#include <optional>

class QPainter;

/// Keeps what a painter drew, at the device pixels that it was drawn at, to be copied in place of drawing it again.
///
/// A picture is kept and copied only where it falls on whole device pixels, so that the copy is exactly what drawing
/// would give.
class PaintCache {
public:
    /// Copies the picture kept for this size and variant; false when there is none, or it cannot be copied exactly.
    [[nodiscard]] bool copy(QPainter &painter, QSize size, int variant) const;
    /// Keeps what `draw` paints over `size`, for `copy` on a painter like this one. A drawing that depends on more
    /// than its size tells its variants apart by `variant`.
    void keep(const QPainter &painter, QSize size, int variant, const std::function<void(QPainter &)> &draw) const;

private:
    struct Picture {
        QSize size;
        int variant = 0;
        qreal scale = 1;
        QImage image;
    };

    /// As many as a painter may ask for in turn, such as a month of five weeks and one of six.
    static constexpr int KEPT = 4;

    [[nodiscard]] static std::optional<qreal> scaleOf(const QPainter &painter, QSize size);

    mutable QList<Picture> _pictures;
};
