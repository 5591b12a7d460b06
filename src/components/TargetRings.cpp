/*
 * Paints a target's rings as a picture, which QML can ask for through the address that `urlOf`
 * builds: it carries the target's number and the cell height, which `requestImage` takes apart
 * again and passes to `imageOf`.
 */
#include "components/TargetRings.h"

#include <QGuiApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
constexpr QRgb TARGET_COLOUR = 0xAA6600;
constexpr QRgb COMMITMENT_COLOUR = 0xFF0000;
constexpr int MARGIN = 5;
constexpr float OPACITY_STEP = 0.1F;
constexpr float CENTRE_OPACITY = 0.6F;

QColor faded(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}
} // namespace

QUrl TargetRings::urlOf(Target target, int cellHeight)
{
    if (target == Target::None)
        return {};
    return QUrl(u"image://rings/%1/%2"_s.arg(static_cast<int>(target)).arg(cellHeight));
}

std::array<int, 5> TargetRings::radii(int cellHeight)
{
    // A cell 40 high gives an outer radius of 15 and a step of 3, so 15, 12, 9, 6 and 3.
    const int outer = cellHeight / 2 - MARGIN;
    const int step = outer / 5;
    return {outer, outer - step, outer - 2 * step, outer - 3 * step, outer - 4 * step};
}

QImage TargetRings::requestImage(const QString &id, QSize *size, const QSize & /*requestedSize*/)
{
    const auto target = static_cast<Target>(id.section(u'/', 0, 0).toInt());
    // A height that cannot be read becomes 0 and is raised to 1, so the picture has a size to
    // paint on.
    const QImage image = imageOf(target, std::max(1, id.section(u'/', 1).toInt()));
    *size = image.size();
    return image;
}

QImage TargetRings::imageOf(Target target, int height)
{
    const QColor colour(target == Target::Committed ? COMMITMENT_COLOUR : TARGET_COLOUR);
    const double scale = qGuiApp->devicePixelRatio();

    QImage image(QSize(height, height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    float opacity = 0;
    const auto rings = radii(height);
    for (const int &radius : rings) {
        opacity += OPACITY_STEP;
        painter.setPen(faded(colour, opacity));
        // The innermost ring is told by its address, not its radius: in low cells the step is 0
        // and the radii are equal.
        if (&radius == &rings.back())
            painter.setBrush(faded(colour, CENTRE_OPACITY));
        painter.drawEllipse(QPointF(height, height) / 2, radius, radius);
    }
    return image;
}
