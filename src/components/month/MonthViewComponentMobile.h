#pragma once

#include "components/month/HeaderMonthListComponent.h"
#include "components/month/MonthItemRendererMobile.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The month calendar: day letters over rows of seven cells.
///
/// It is painted, not laid out, so that a picture of it can be had at any moment, whatever the window shows.
class MonthViewComponentMobile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The month screen owns its calendar")
    /// Always `MOST_WEEKS` rows of them, so that paging makes no cell and drops none.
    Q_PROPERTY(int cellCount READ cellCount CONSTANT)
    Q_PROPERTY(QSize cellSize READ cellSize CONSTANT)
    Q_PROPERTY(int headerHeight READ headerHeight CONSTANT)

public:
    static constexpr int MOST_WEEKS = 6;

    explicit MonthViewComponentMobile(const ApplicationDataModel &app);

    /// The days of one ritual's month, with its name and the month's first day, which are spoken with each day.
    void setMonthGoals(const MonthCellList &monthGoals, const QString &ritual, QDate month);

    [[nodiscard]] static int cellCount() { return MOST_WEEKS * DAYS_PER_WEEK; }
    /// A cell of the shown weeks; outside the month past them.
    [[nodiscard]] MonthCell cellAt(int index) const { return _monthGoals.value(index); }
    /// The date, the ritual and the mark of a cell in the month, for those who cannot look at it; empty outside.
    [[nodiscard]] QString spokenAt(int index) const;
    /// The file of a cell's pearl; empty when it shows none.
    [[nodiscard]] QString pictureOf(int index) const { return _cell.pictureOf(cellAt(index)); }
    [[nodiscard]] QSize cellSize() const { return _cell.size(); }
    [[nodiscard]] int headerHeight() const { return _header.height(); }
    [[nodiscard]] int weeks() const { return static_cast<int>(_monthGoals.size()) / DAYS_PER_WEEK; }
    [[nodiscard]] QSize sizeFor(int weeks) const;
    /// Where a cell lies in the calendar.
    [[nodiscard]] QPoint cornerOf(int index) const;

    /// The day letters and the ground of every cell: all that stays while the weeks are as many.
    void paintFrame(QPainter &painter, QPoint corner) const;
    /// Tells apart the frames of the same size, which differ by the first day of the week.
    [[nodiscard]] int frameVariant() const;
    /// The days over their frame.
    void paintDays(QPainter &painter, QPoint corner) const;
    /// What paints each day, for a scene that keeps the pieces of the cells.
    [[nodiscard]] const MonthItemRendererMobile &cells() const { return _cell; }

signals:
    void daysChanged();

private:
    const ApplicationDataModel &_app;
    HeaderMonthListComponent _header;
    MonthItemRendererMobile _cell;
    MonthCellList _monthGoals;
    QString _ritual;
    QDate _month;
};
