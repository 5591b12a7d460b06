/*
 * Keeps one date and presents it as two zero-based wheel positions, month and year, for QML to
 * read and write. Both index setters build a new date and pass it to setMonthOf; the indices are
 * not stored but worked out from the date at each read.
 */
#pragma once

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A month, picked on two wheels, from the first year with weeks to the present one.
class MonthChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The publish panel owns its chooser")
    Q_PROPERTY(QStringList months READ months CONSTANT)
    Q_PROPERTY(QStringList years READ years CONSTANT)
    Q_PROPERTY(int monthIndex READ monthIndex WRITE setMonthIndex NOTIFY changed)
    Q_PROPERTY(int yearIndex READ yearIndex WRITE setYearIndex NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)

public:
    explicit MonthChooser(QDate today) : _lastYear(today.year()), _date(today) {}

    /// The 15th of the month.
    [[nodiscard]] QDate date() const { return _date; }
    void setMonthOf(QDate date);

    [[nodiscard]] static QStringList months();
    [[nodiscard]] QStringList years() const;
    [[nodiscard]] int monthIndex() const { return _date.month() - 1; }
    // Starts from day 1, which exists in every month: keeping day 31 while turning to February
    // would give an invalid date.
    void setMonthIndex(int index) { setMonthOf(QDate(_date.year(), index + 1, 1)); }
    // Counts from FIRST_YEAR, so 2010 is 0 and 2024 is 14.
    [[nodiscard]] int yearIndex() const { return _date.year() - FIRST_YEAR; }
    void setYearIndex(int index) { setMonthOf(QDate(FIRST_YEAR + index, _date.month(), 1)); }
    [[nodiscard]] QString label() const;

signals:
    void changed();

private:
    static constexpr int FIRST_YEAR = 2010;

    int _lastYear;
    QDate _date;
};
