#include "components/PaintCache.h"
#include "components/month/CalendarLook.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QSize DRAWING(60, 40);

/// Edges that antialiasing softens, a clip, and text: what a copy that is off by a pixel or a shade would show.
void drawing(QPainter &painter, int variant)
{
    painter.fillRect(QRect({}, DRAWING), CalendarLook::GROUND);
    painter.save();
    painter.setClipRegion(QRegion(0, 0, DRAWING.width(), DRAWING.height()).subtracted(QRect(10, 10, 30, 20)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(CalendarLook::PANEL);
    painter.drawRoundedRect(QRectF(QPointF(), DRAWING), CalendarLook::RADIUS, CalendarLook::RADIUS);
    painter.restore();
    painter.setFont(CalendarLook::font(13));
    painter.setPen(Qt::white);
    painter.drawText(QRect({}, DRAWING), Qt::AlignCenter, QString::number(variant));
}

struct Surface {
    double ratio;
    double scale;
    QPointF shift;
    QImage::Format format;
    int draws; ///< Of three paintings in two variants, the ones not copied.
};

QImage painted(const Surface &surface, const std::function<void(QPainter &)> &paint)
{
    QImage image((QSizeF(DRAWING + QSize(4, 4)) * surface.scale * surface.ratio).toSize(), surface.format);
    image.setDevicePixelRatio(surface.ratio);
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.translate(surface.shift);
    painter.scale(surface.scale, surface.scale);
    paint(painter);
    return image;
}

} // namespace

TEST(PaintCache, CopiesExactlyWhatItWouldDrawAtEveryScale)
{
    const Surface surfaces[] = {
        {1, 1, {}, QImage::Format_RGB32, 2},
        {1, 1, {3, 2}, QImage::Format_ARGB32_Premultiplied, 2},
        {2, 1, {1, 0}, QImage::Format_RGB32, 2},
        {1.5, 1, {}, QImage::Format_ARGB32_Premultiplied, 2},
        // Where the drawing falls between device pixels, it is drawn every time.
        {1, 0.73, {}, QImage::Format_RGB32, 3},
        {1, 1, {0.5, 0.25}, QImage::Format_RGB32, 3},
    };
    // The drawing covers its whole size, so a cache told so must copy it exactly as well.
    for (const PaintCache::Cover cover : {PaintCache::Cover::Part, PaintCache::Cover::Whole}) {
        for (const Surface &surface : surfaces) {
            SCOPED_TRACE(testing::Message() << surface.ratio << " x " << surface.scale << " at " << surface.shift.x()
                                            << (cover == PaintCache::Cover::Whole ? ", whole" : ", part"));
            const PaintCache cache(cover);
            int drawn = 0;
            const auto throughCache = [&](int variant, QPoint at) {
                return painted(surface, [&](QPainter &painter) {
                    if (cache.copy(painter, DRAWING, variant, at))
                        return;
                    ++drawn;
                    painter.translate(at);
                    drawing(painter, variant);
                    cache.keep(painter, DRAWING, variant, [variant](QPainter &onCache) { drawing(onCache, variant); });
                });
            };
            // The last copy lands elsewhere than where its picture was kept.
            for (const auto &place : {std::pair{1, QPoint()}, {2, QPoint(2, 2)}, {1, QPoint(2, 2)}}) {
                const int variant = place.first;
                const QPoint at = place.second;
                const QImage direct = painted(surface, [&](QPainter &painter) {
                    painter.translate(at);
                    drawing(painter, variant);
                });
                EXPECT_EQ(throughCache(variant, at), direct) << "variant " << variant << " at " << at.x();
            }
            EXPECT_EQ(drawn, surface.draws);
        }
    }
}
