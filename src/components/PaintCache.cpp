#include "components/PaintCache.h"

#include <QPainter>

namespace {

bool whole(qreal value)
{
    return qFuzzyCompare(value + 1, qRound(value) + 1.0);
}

} // namespace

std::optional<qreal> PaintCache::scaleOf(const QPainter &painter, QSize size)
{
    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    const QSizeF pixels = QSizeF(size) * scale;
    const bool aligned = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m22(), scale) &&
                         whole(pixels.width()) && whole(pixels.height()) && whole(device.dx()) && whole(device.dy());
    return aligned && !size.isEmpty() ? std::optional(scale) : std::nullopt;
}

bool PaintCache::copy(QPainter &painter, QSize size, int variant) const
{
    const std::optional<qreal> scale = scaleOf(painter, size);
    const auto found = std::ranges::find_if(_pictures, [&](const Picture &picture) {
        return scale && picture.size == size && picture.variant == variant && qFuzzyCompare(picture.scale, *scale);
    });
    if (found == _pictures.cend())
        return false;

    // One pixel of the picture on each device pixel, with nothing between them but a shift.
    const QTransform device = painter.deviceTransform();
    painter.save();
    painter.setWorldTransform(QTransform::fromTranslate(qRound(device.dx()), qRound(device.dy())) * device.inverted() *
                              painter.worldTransform());
    painter.drawImage(QPoint(), found->image);
    painter.restore();
    return true;
}

void PaintCache::keep(const QPainter &painter, QSize size, int variant,
                      const std::function<void(QPainter &)> &draw) const
{
    const std::optional<qreal> scale = scaleOf(painter, size);
    if (!scale)
        return;
    Picture picture{size, variant, *scale,
                    QImage((QSizeF(size) * *scale).toSize(), QImage::Format_ARGB32_Premultiplied)};
    picture.image.fill(Qt::transparent);
    QPainter onImage(&picture.image);
    onImage.setRenderHints(painter.renderHints());
    onImage.setTransform(QTransform::fromScale(*scale, *scale));
    draw(onImage);
    onImage.end();
    if (_pictures.size() == KEPT)
        _pictures.removeFirst();
    _pictures.append(std::move(picture));
}
