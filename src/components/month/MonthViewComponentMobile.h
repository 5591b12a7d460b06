#pragma once

#include "components/RowModel.h"
#include "components/month/HeaderMonthListComponent.h"
#include "components/month/MonthItemRendererMobile.h"

#include <QUrl>

/// What a day cell shows, for those who cannot look at it.
struct MonthDay {
    Q_GADGET
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    int day = MonthCell::OUTSIDE;
    QString mark;
    QUrl picture;
};

/// The month calendar: day letters over rows of seven cells.
///
/// It is painted, not laid out, so that a picture of it can be had at any moment, whatever the window shows.
class MonthViewComponentMobile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The month screen owns its calendar")
    Q_PROPERTY(RowModel *days READ days CONSTANT)
    Q_PROPERTY(QSize cellSize READ cellSize CONSTANT)
    Q_PROPERTY(int headerHeight READ headerHeight CONSTANT)

public:
    static constexpr int MOST_WEEKS = 6;

    explicit MonthViewComponentMobile(const ApplicationDataModel &app);

    void setMonthGoals(const MonthCellList &monthGoals);

    /// Always `MOST_WEEKS` rows of them, so that paging makes no item and drops none.
    [[nodiscard]] RowModel *days() { return &_days; }
    [[nodiscard]] QSize cellSize() const { return _cell.size(); }
    [[nodiscard]] int headerHeight() const { return _header.height(); }
    [[nodiscard]] int weeks() const { return static_cast<int>(_monthGoals.size()) / DAYS_PER_WEEK; }
    [[nodiscard]] QSize sizeFor(int weeks) const;

    /// The day letters and the ground of every cell: all that stays while the weeks are as many.
    void paintFrame(QPainter &painter, QPoint corner) const;
    /// Tells apart the frames of the same size, which differ by the first day of the week.
    [[nodiscard]] int frameVariant() const;
    /// The days over their frame.
    void paintDays(QPainter &painter, QPoint corner) const;

private:
    [[nodiscard]] QPoint cornerOf(int index) const;

    const ApplicationDataModel &_app;
    HeaderMonthListComponent _header;
    MonthItemRendererMobile _cell;
    MonthCellList _monthGoals;
    RowModel _days{MonthDay::staticMetaObject};
};
