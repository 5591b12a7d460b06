/*
 * Lays out and paints the month's label over its calendar, on a rounded panel. What stays the same
 * between pages, the panel and the calendar's frame, is kept apart from the label and the days, so
 * that a page can reuse it. The same painting steps serve the live panel, the separate pictures
 * and the PNG snapshot. The size follows from the number of weeks that the calendar holds, so the
 * month has to be set before anything is measured.
 */
#include "views/month/MonthSide.h"

#include "components/month/CalendarLook.h"
#include "models/ApplicationDataModel.h"
#include "platform/FileReplacement.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
constexpr QMargins AROUND_CALENDAR(10, 44, 10, 10);
constexpr int PHONE_LABEL_SIZE = 15;
constexpr int TABLET_LABEL_SIZE = 18;
} // namespace

// The metrics are made from the font member, so the font must stay declared before them.
MonthSide::MonthSide(const ApplicationDataModel &app)
    : _calendar(app), _labelFont(CalendarLook::font(app.tabletMode ? TABLET_LABEL_SIZE : PHONE_LABEL_SIZE)),
      _labelMetrics(_labelFont)
{
}

void MonthSide::show(const QString &label, const MonthCellList &monthGoals, const QString &ritual, QDate month)
{
    _label = label;
    // The calendar takes its month before the signal goes out, because listeners read the new size
    // at once.
    _calendar.setMonthGoals(monthGoals, ritual, month);
    emit changed();
}

QRect MonthSide::calendarArea() const
{
    return QRect({}, size()).marginsRemoved(AROUND_CALENDAR);
}

QSize MonthSide::sizeFor(int weeks) const
{
    // The margins add 20 to the calendar's width and 54 to its height, 44 of that for the label.
    return _calendar.sizeFor(weeks).grownBy(AROUND_CALENDAR);
}

void MonthSide::paint(QPainter &painter) const
{
    const QPoint corner = calendarArea().topLeft();
    const int variant = _calendar.frameVariant();
    // A kept frame already holds the panel and the calendar's frame, so only the label and the
    // days go over it.
    if (_frame.copy(painter, size(), variant)) {
        paintLabel(painter);
        _calendar.paintDays(painter, corner);
        return;
    }
    // Text drawn for the first time can come out a shade apart by what was drawn before it, so a painting afresh keeps
    // the label before the day letters.
    paintPanel(painter);
    paintLabel(painter);
    _calendar.paintFrame(painter, corner);
    _calendar.paintDays(painter, corner);
    // The kept picture is painted without label and days; otherwise the next month would show this
    // one's beneath its own.
    _frame.keep(painter, size(), variant, [this, corner](QPainter &onFrame) {
        paintPanel(onFrame);
        _calendar.paintFrame(onFrame, corner);
    });
}

QImage MonthSide::framePicture(qreal ratio) const
{
    QImage frame((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    QPainter painter(&frame);
    paintPanel(painter);
    _calendar.paintFrame(painter, calendarArea().topLeft());
    return frame;
}

QRect MonthSide::labelArea() const
{
    return {0, 0, size().width(), AROUND_CALENDAR.top()};
}

QImage MonthSide::labelPicture(const QImage &frame) const
{
    const qreal ratio = frame.devicePixelRatio();
    const QRect area = labelArea();
    // The copy is cut in device pixels: at a ratio of 2, the strip 44 high takes 88 rows of the
    // frame.
    QImage label = frame.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    label.setDevicePixelRatio(ratio);
    QPainter painter(&label);
    paintLabel(painter);
    return label;
}

void MonthSide::paintPanel(QPainter &painter) const
{
    const QRect panel({}, size());
    // The calendar covers its own area, so only the panel around it is worth painting under it.
    painter.save();
    // Intersecting keeps a clip that the caller has set, instead of replacing it.
    painter.setClipRegion(QRegion(panel).subtracted(calendarArea()), Qt::IntersectClip);
    painter.fillRect(panel, CalendarLook::GROUND);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CalendarLook::PANEL);
    painter.drawRoundedRect(panel, CalendarLook::RADIUS, CalendarLook::RADIUS);
    painter.restore();
}

void MonthSide::paintLabel(QPainter &painter) const
{
    // One line needs no layout, which would cost more than the rest of the label at each page: it is drawn where a
    // layout would centre it.
    const QRectF area = labelArea();
    // Text is drawn from its baseline, hence the ascent: with a line height of 20 and an ascent of
    // 15, it lies at (44 - 20) / 2 + 15 = 27.
    const QPointF baseline(area.x() + (area.width() - _labelMetrics.horizontalAdvance(_label)) / 2,
                           area.y() + (area.height() - _labelMetrics.height()) / 2 + _labelMetrics.ascent());
    painter.setFont(_labelFont);
    painter.setPen(Qt::white);
    painter.drawText(baseline, _label);
}

std::optional<QString> MonthSide::captureImage(const QString &path) const
{
    const double ratio = qGuiApp->devicePixelRatio();
    // A panel 300 wide, shown at half size on a screen of ratio 2, gives 300 pixels.
    QImage image((QSizeF(size()) * _shownScale * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(CalendarLook::GROUND);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(_shownScale, _shownScale);
    paint(painter);
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding goes to memory first, so a failure here leaves the file at the path untouched.
    if (!image.save(&buffer, "PNG"))
        return u"The picture could not be encoded"_s;
    return replaceFile(path, png);
}
