/*
 * Finds a kept picture by size, variant, scale and pixel format, and copies it onto the painter.
 * `copy` is to be tried first; when it returns false, `keep` can render the drawing into a new
 * picture through `draw`, but puts nothing on the painter itself. Both take their scale from
 * `scaleOf` and their format from `formatFor`, so a picture is found again only under matching
 * conditions. The list is mutable, which lets both work on a const cache.
 */
#include "components/PaintCache.h"

#include <QPainter>

namespace {

bool whole(qreal value)
{
    // qFuzzyCompare is relative and unreliable against zero, so both sides are moved up by 1.
    return qFuzzyCompare(value + 1, qRound(value) + 1.0);
}

} // namespace

std::optional<qreal> PaintCache::scaleOf(const QTransform &device, QSize size)
{
    const qreal scale = device.m11();
    const QSizeF pixels = QSizeF(size) * scale;
    // A size of 32 by 20 at a scale of 1.5 fills 48 by 30 pixels and passes; a width of 33 gives
    // 49.5 and is refused.
    const bool aligned = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m22(), scale) &&
                         whole(pixels.width()) && whole(pixels.height()) && whole(device.dx()) && whole(device.dy());
    return aligned && !size.isEmpty() ? std::optional(scale) : std::nullopt;
}

QImage::Format PaintCache::formatFor(const QPainter &painter) const
{
    const QPaintDevice *device = painter.device();
    if (_cover == Cover::Whole && device != nullptr && device->devType() == QInternal::Image) {
        const auto *target = static_cast<const QImage *>(device);
        if (!target->hasAlphaChannel())
            return target->format();
    }
    return QImage::Format_ARGB32_Premultiplied;
}

bool PaintCache::copy(QPainter &painter, QSize size, int variant, QPoint at) const
{
    const QTransform device = QTransform::fromTranslate(at.x(), at.y()) * painter.deviceTransform();
    const std::optional<qreal> scale = scaleOf(device, size);
    const QImage::Format format = formatFor(painter);
    const auto found = std::ranges::find_if(_pictures, [&](const Picture &picture) {
        return scale && picture.size == size && picture.variant == variant && qFuzzyCompare(picture.scale, *scale) &&
               picture.image.format() == format;
    });
    if (found == _pictures.cend())
        return false;

    // One pixel of the picture on each device pixel, with nothing between them but a shift. A painter that already
    // stands so draws it as it is: cells are copied by the dozen, and changing its state costs more than their pixels.
    const QPointF shift(qRound(device.dx()), qRound(device.dy()));
    if (device.type() <= QTransform::TxTranslate && QPointF(device.dx(), device.dy()) == shift) {
        painter.drawImage(at, found->image);
        return true;
    }
    const QTransform world = painter.worldTransform();
    // The inverse cancels the world transform together with what Qt applies after it, so the
    // device transform becomes the bare shift.
    painter.setWorldTransform(QTransform::fromTranslate(shift.x(), shift.y()) * painter.deviceTransform().inverted() *
                              world);
    painter.drawImage(QPoint(), found->image);
    painter.setWorldTransform(world);
    return true;
}

void PaintCache::keep(const QPainter &painter, QSize size, int variant,
                      const std::function<void(QPainter &)> &draw) const
{
    const std::optional<qreal> scale = scaleOf(painter.deviceTransform(), size);
    if (!scale)
        return;
    Picture picture{size, variant, *scale, QImage((QSizeF(size) * *scale).toSize(), formatFor(painter))};
    picture.image.fill(Qt::transparent);
    QPainter onImage(&picture.image);
    onImage.setRenderHints(painter.renderHints());
    onImage.setTransform(QTransform::fromScale(*scale, *scale));
    draw(onImage);
    // The painter must let go of the image before the picture is moved into the list.
    onImage.end();
    if (_pictures.size() >= _kept)
        _pictures.removeFirst();
    _pictures.append(std::move(picture));
}
