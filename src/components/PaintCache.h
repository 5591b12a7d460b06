#pragma once

#include <QImage>
#include <QList>
#include <QTransform>

#include <functional>
#include <optional>

class QPainter;

/// Keeps what a painter drew, at the device pixels that it was drawn at, to be copied in place of drawing it again.
///
/// A picture is kept and copied only where it falls on whole device pixels, so that the copy is exactly what drawing
/// would give.
class PaintCache {
public:
    /// Whether a drawing paints every pixel of its size. One that does is kept, on a target without alpha, in the
    /// target's own format, so that the copy is a plain copy of pixels rather than a blend.
    enum class Cover { Part, Whole };

    /// `kept` is how many pictures it holds at most, the oldest going first.
    explicit PaintCache(Cover cover = Cover::Part, int kept = 4) : _cover(cover), _kept(kept) {}

    /// Copies the picture kept for this size and variant, with its corner at `at`; false when there is none, or it
    /// cannot be copied exactly there.
    [[nodiscard]] bool copy(QPainter &painter, QSize size, int variant, QPoint at = {}) const;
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

    [[nodiscard]] static std::optional<qreal> scaleOf(const QTransform &device, QSize size);
    [[nodiscard]] QImage::Format formatFor(const QPainter &painter) const;

    Cover _cover;
    int _kept;
    mutable QList<Picture> _pictures;
};
