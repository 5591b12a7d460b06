#pragma once

#include "components/month/MonthViewComponentMobile.h"

#include <QQuickItem>
#include <QUrl>

/// What screen readers and tests find of one day cell of the month calendar. It draws nothing: the calendar is painted
/// under it.
///
/// Paging changes every cell at once, so the cell follows the calendar itself rather than through a model and its
/// bindings, which cost more than painting the month.
class MonthDayCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MonthViewComponentMobile *calendar MEMBER _calendar REQUIRED)
    /// The cell's place in the calendar, counted from 0 along the weeks.
    Q_PROPERTY(int index MEMBER _index REQUIRED)
    /// The day of the month that the cell shows; hidden outside the month.
    Q_PROPERTY(int day READ day NOTIFY shownChanged)
    /// The day and its mark, for those who cannot look at it.
    Q_PROPERTY(QString description READ description NOTIFY shownChanged)
    /// The file of the cell's pearl: read, never bound to.
    Q_PROPERTY(QUrl picture READ picture STORED false)

public:
    explicit MonthDayCell(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    [[nodiscard]] int day() const { return _day; }
    [[nodiscard]] QString description() const { return _description; }
    [[nodiscard]] QUrl picture() const;

signals:
    void shownChanged();

protected:
    void componentComplete() override;

private:
    void follow();

    MonthViewComponentMobile *_calendar = nullptr;
    int _index = 0;
    int _day = 0; ///< No day yet: a day is counted from 1, and a cell outside the month has none.
    QString _description;
};
