#pragma once

#include "components/PaintCache.h"
#include "components/month/MonthViewComponentMobile.h"

#include <QFontMetricsF>
#include <QRect>

/// The month screen's side panel: the month's label over its calendar. One painter serves the window and the snapshot.
class MonthSide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The month screen owns its side panel")
    Q_PROPERTY(MonthViewComponentMobile *calendar READ calendar CONSTANT)
    Q_PROPERTY(QString label MEMBER _label NOTIFY changed)
    Q_PROPERTY(QRect calendarArea READ calendarArea NOTIFY changed)
    /// The room that the longest month takes.
    Q_PROPERTY(int compWidth READ compWidth CONSTANT)
    Q_PROPERTY(int compHeight READ compHeight CONSTANT)

public:
    explicit MonthSide(const ApplicationDataModel &app);

    /// The month that begins on `month`, of the named ritual.
    void show(const QString &label, const MonthCellList &monthGoals, const QString &ritual, QDate month);

    [[nodiscard]] MonthViewComponentMobile *calendar() { return &_calendar; }
    [[nodiscard]] QRect calendarArea() const;
    [[nodiscard]] QSize size() const { return sizeFor(_calendar.weeks()); }
    [[nodiscard]] int compWidth() const { return size().width(); }
    [[nodiscard]] int compHeight() const { return sizeFor(MonthViewComponentMobile::MOST_WEEKS).height(); }

    /// Covers every pixel of `size`.
    void paint(QPainter &painter) const;
    /// What `paint` draws but the label and the days, at a device pixel ratio: what paging leaves as it is, while the
    /// weeks are as many and `frameVariant` the same.
    [[nodiscard]] QImage framePicture(qreal ratio) const;
    [[nodiscard]] int frameVariant() const { return _calendar.frameVariant(); }
    /// The label as `paint` draws it over its strip of the frame, which lies at `labelArea`.
    [[nodiscard]] QImage labelPicture(const QImage &frame) const;
    [[nodiscard]] QRect labelArea() const;
    /// How much smaller or larger than its own size the panel is shown; a small window shrinks it.
    void setShownScale(qreal scale) { _shownScale = scale; }
    /// Writes the panel as a PNG file, as large as it is shown and at the screen's resolution; gives the reason when
    /// that fails.
    [[nodiscard]] std::optional<QString> captureImage(const QString &path) const;

signals:
    void changed();

private:
    [[nodiscard]] QSize sizeFor(int weeks) const;
    /// The ground and the panel around the calendar; with the calendar's frame, what paging leaves as it is.
    void paintPanel(QPainter &painter) const;
    void paintLabel(QPainter &painter) const;

    MonthViewComponentMobile _calendar;
    /// Months of four, five and six weeks come in turn.
    PaintCache _frame{PaintCache::Cover::Whole};
    QFont _labelFont;
    QFontMetricsF _labelMetrics;
    QString _label;
    qreal _shownScale = 1;
};
