/*
 * Paints a day cell in two layers, a base of ground, ring and pearl, and the number on top. Pearls
 * and rings are scaled once at construction, bases are cached by variant, and numbers are made
 * when first asked for and then kept. The same layers can be painted directly with paint or taken
 * as separate pictures through baseOf and numberOf.
 */
#include "components/month/MonthItemRendererMobile.h"

#include "components/TargetRings.h"
#include "components/month/CalendarLook.h"
#include "models/ApplicationDataModel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int SMALL_CELL_BELOW = 40;
constexpr int SMALL_NUMBER_LINE = 20;
constexpr int LARGE_NUMBER_LINE = 26;
constexpr QColor RIM(255, 255, 255, 190);
constexpr double RIM_WIDTH = 2.5;

/// The pearls of a style that are too dark for a black number.
enum class Dark { None, Blue, Both };

constexpr std::array<Dark, PearlImages::STYLE_COUNT> pearlTypeColor{
    Dark::Blue, Dark::None, Dark::None, Dark::None, Dark::Blue, Dark::None,
    Dark::None, Dark::None, Dark::Both, Dark::None, Dark::None,
};

Dark darkPearlsOf(int style)
{
    // Styles count from 1, so style 1 reads entry 0; a style outside the table counts as having no
    // dark pearl.
    return style >= 1 && style <= PearlImages::STYLE_COUNT ? pearlTypeColor.at(style - 1) : Dark::None;
}

QFont fontForLine(int lineHeight)
{
    // A font's height grows about evenly with its pixel size, so a large sample gives the
    // proportion. If 100 pixels measure 125 high, a line of 20 gets floor(20 * 100 / 125) = 16.
    constexpr int SAMPLE = 100;
    return CalendarLook::font(qFloor(lineHeight * SAMPLE / QFontMetricsF(CalendarLook::font(SAMPLE)).height()));
}

} // namespace

MonthItemRendererMobile::MonthItemRendererMobile(const ApplicationDataModel &app)
    : _app(app), _size(app.pearlSizeMonth, static_cast<int>(app.pearlSizeMonth * app.pearlAspectRatio())),
      _font(fontForLine(app.pearlSizeMonth < SMALL_CELL_BELOW ? SMALL_NUMBER_LINE : LARGE_NUMBER_LINE))
{
    // Pearl::None has no picture, and its entry stays null. Any day but OUTSIDE would do here, as
    // pictureOf otherwise gives an empty name.
    for (const Pearl pearl : {Pearl::Gold, Pearl::Blue}) {
        _pearls.at(static_cast<int>(pearl)) =
            QImage(u":/"_s + pictureOf({.day = 1, .valstate = pearl}))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(_size * qGuiApp->devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    for (const Target target : {Target::Targeted, Target::Committed})
        _rings.at(static_cast<int>(target)) = TargetRings::imageOf(target, _size.height());
}

QColor MonthItemRendererMobile::numberColour(int pearlStyle, Pearl pearl)
{
    const Dark dark = darkPearlsOf(pearlStyle);
    const bool light = (pearl == Pearl::Blue && dark != Dark::None) || (pearl == Pearl::Gold && dark == Dark::Both);
    return light ? QColor(pearlOtherColor) : QColor(Qt::black);
}

QString MonthItemRendererMobile::pictureOf(const MonthCell &cell) const
{
    return cell.day == MonthCell::OUTSIDE ? QString() : _app.getPearl(static_cast<int>(cell.valstate), false);
}

void MonthItemRendererMobile::paintGround(QPainter &painter, QPoint corner) const
{
    const QRect area(corner, _size);
    painter.fillRect(area, Qt::white);
    // Only the right and bottom edges get a line, inside the cell, so neighbours share one line
    // rather than doubling it.
    painter.fillRect(area.right(), area.top(), 1, area.height(), CalendarLook::GRID_LINE);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, CalendarLook::GRID_LINE);
}

void MonthItemRendererMobile::paint(QPainter &painter, QPoint corner, const MonthCell &cell, bool beforeAnother) const
{
    if (cell.day == MonthCell::OUTSIDE)
        return;

    // A cell whose ring shows past it is painted afresh.
    const bool spilling = spills(cell, beforeAnother);
    const int variant = baseVariant(cell, beforeAnother);
    // A spilling base reaches outside the cell's size, which is what the cache is given, so it
    // neither comes from the cache nor goes into it.
    if (spilling || !_bases.copy(painter, _size, variant, corner)) {
        // The base is painted from the origin, so the painter is moved to the corner and then back
        // by the same amount.
        painter.translate(corner);
        paintBase(painter, cell, !spilling);
        if (!spilling)
            _bases.keep(painter, _size, variant, [this, &cell](QPainter &onBase) { paintBase(onBase, cell, true); });
        painter.translate(-corner);
    }

    const Number &number = numberOf(cell);
    painter.drawImage(QPointF(corner) + number.offset, number.image);
}

bool MonthItemRendererMobile::spills(const MonthCell &cell, bool beforeAnother) const
{
    // The ring is a square of the cell's height: in a cell 40 wide and 48 high it reaches 8 past
    // the right edge. Before another cell it is clipped instead.
    return !beforeAnother && cell.dowtarget != Target::None && _size.height() > _size.width();
}

int MonthItemRendererMobile::baseVariant(const MonthCell &cell, bool beforeAnother) const
{
    constexpr int KINDS = 3;
    // Ring and pearl each run from 0 to 2, so ring 2 with pearl 1 gives 2 * 3 + 1 = 7. Spilling
    // bases add 9, giving 16, and so never share a number with clipped ones. A fourth ring or
    // pearl needs a larger KINDS.
    const int variant = static_cast<int>(cell.dowtarget) * KINDS + static_cast<int>(cell.valstate);
    return spills(cell, beforeAnother) ? variant + KINDS * KINDS : variant;
}

QImage MonthItemRendererMobile::baseOf(const MonthCell &cell, bool beforeAnother, qreal ratio) const
{
    const bool spilling = spills(cell, beforeAnother);
    // A spilling base gets a square picture that holds the whole ring; what lies beside the cell's
    // ground and the ring stays transparent.
    const QSize size = spilling ? QSize(_size.height(), _size.height()) : _size;
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBase(painter, cell, !spilling);
    return image;
}

const MonthItemRendererMobile::Piece &MonthItemRendererMobile::numberOf(const MonthCell &cell) const
{
    Number &number = _numbers[{cell.day, cell.valstate}];
    // The lookup adds an empty entry for a new key, and a null image marks it as not made yet. The
    // pearl is part of the key because it decides the number's colour and rim.
    if (number.image.isNull())
        number = inkOf(numberImage(cell.day, cell.valstate));
    return number;
}

void MonthItemRendererMobile::paintBase(QPainter &painter, const MonthCell &cell, bool clipped) const
{
    paintGround(painter, {});
    const QRect area({}, _size);
    if (cell.dowtarget != Target::None) {
        const QRect ring({}, QSize(area.height(), area.height()));
        const bool cut = clipped && ring.width() > area.width();
        if (cut) {
            painter.save();
            // Intersecting keeps a clip that the caller has set; replacing it could paint outside
            // the caller's area.
            painter.setClipRect(area, Qt::IntersectClip);
        }
        painter.drawImage(ring, _rings.at(static_cast<int>(cell.dowtarget)));
        if (cut)
            painter.restore();
    }
    if (cell.valstate == Pearl::Gold || cell.valstate == Pearl::Blue)
        painter.drawImage(area, _pearls.at(static_cast<int>(cell.valstate)));
}

MonthItemRendererMobile::Number MonthItemRendererMobile::inkOf(const QImage &image)
{
    // A cell is painted for every day of every month shown, and the number covers only a little of it.
    QRect ink;
    // Finds the smallest rectangle around all pixels that are not fully transparent. Reading them
    // as QRgb relies on the 32-bit format that numberImage makes.
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Copying an empty rectangle would copy the whole image, so one transparent pixel stands for a
    // picture without ink.
    if (ink.isEmpty())
        ink = QRect(0, 0, 1, 1);
    QImage cropped = image.copy(ink);
    cropped.setDevicePixelRatio(image.devicePixelRatio());
    // Ink is measured in pixels and the offset in units: an ink edge at pixel 30 with a ratio of 2
    // lies at 15.
    return {cropped, QPointF(ink.topLeft()) / image.devicePixelRatio()};
}

QImage MonthItemRendererMobile::numberImage(int day, Pearl pearl) const
{
    QImage image(_size * qGuiApp->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    image.fill(Qt::transparent);
    QPainter painter(&image);

    // Digits fill only the upper part of their line, so it is they that are centred.
    const QString text = QString::number(day);
    const QFontMetrics metrics(_font);
    // The y is the baseline. With a cell 48 high and capitals 14 high it is 31, so the digits span
    // 17 to 31 with 17 free on both sides.
    const QPoint start((_size.width() - metrics.horizontalAdvance(text) + 1) / 2,
                       (_size.height() + metrics.capHeight()) / 2);
    if (pearl != Pearl::None && darkPearlsOf(_app.pearlType()) == Dark::None) {
        // These shapes have edges where the number stands; a pale rim sets it off from them.
        QPainterPath outline;
        outline.addText(start, _font, text);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(outline, QPen(RIM, RIM_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.setFont(_font);
    // The number goes on after the rim, which would otherwise cover the digits' edges.
    painter.setPen(numberColour(_app.pearlType(), pearl));
    painter.drawText(start, text);
    return image;
}
