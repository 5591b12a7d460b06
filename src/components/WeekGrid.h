#pragma once

#include "components/PendingTaps.h"
#include "components/RowModel.h"
#include "components/ShownRows.h"
#include "components/grid/GridKeys.h"

#include "records/TargetDays.h"

#include <QUrl>

class MobileGoalsPresenter;

/// One row of the week grid, or one day of the awesome row.
struct GridCell {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool heading MEMBER heading)
    Q_PROPERTY(int rowHeight MEMBER rowHeight)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    QString label;
    bool heading = false;
    int rowHeight = 0; ///< 0 for a row that Daily Focus Mode hides.
    QUrl picture;

    bool operator==(const GridCell &) const = default;
};

/// What one pearl cell shows.
struct PearlLook {
    bool heading = false;
    Pearl pearl = Pearl::None;
    Target rings = Target::None;
};

/// What the parts of the week grid show, and what a tap on them does.
class WeekGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The week screen owns its grid")
    Q_PROPERTY(RowModel *names READ names CONSTANT)
    /// The rows of `names` that the columns make items for.
    Q_PROPERTY(ShownRows *shownRows READ shownRows CONSTANT)
    Q_PROPERTY(RowModel *awesomeDays READ awesomeDays CONSTANT)
    Q_PROPERTY(GridKeys *keys READ keys CONSTANT)
    Q_PROPERTY(QStringList letters READ letters NOTIFY layoutChanged)
    /// The one column that is shown, or 0 for the whole week.
    Q_PROPERTY(int singleDay READ singleDay NOTIFY layoutChanged)
    Q_PROPERTY(int positions READ positions NOTIFY layoutChanged)
    /// The weekdays' names that the cells of the day columns end their names with.
    Q_PROPERTY(QStringList dayNames READ dayNames NOTIFY layoutChanged)

public:
    static constexpr int HEADER_HEIGHT = 30;

    WeekGrid(const Context &context, MobileGoalsPresenter &presenter);

    [[nodiscard]] RowModel *names() { return &_names; }
    [[nodiscard]] ShownRows *shownRows() { return &_shownRows; }
    [[nodiscard]] RowModel *awesomeDays() { return &_awesomeDays; }
    [[nodiscard]] GridKeys *keys() { return &_keys; }
    /// The number of day columns on show: one for a single day, else the week's.
    [[nodiscard]] int positions() const { return _singleDay ? 1 : DAYS_PER_WEEK; }
    /// The cell of a row, counted from 0, in the day column at a position from 1. The first one shows the single day.
    [[nodiscard]] PearlLook lookAt(int row, int position) const;
    /// A cell's ritual, day and mark, as a screen reader says them.
    [[nodiscard]] QString spokenAt(int row, int position) const;
    /// The file of the "assets" folder that a cell's pearl, or a header's cell, shows; empty for none.
    [[nodiscard]] QString pictureOf(PearlLook look) const;
    /// The height of a row, counted from 0: 0 for a row that Daily Focus Mode hides.
    [[nodiscard]] int rowHeight(int row) const;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] QStringList dayNames() const;
    [[nodiscard]] QStringList letters() const;
    [[nodiscard]] int singleDay() const { return _singleDay; }

    /// Draws everything again, for one day or for the whole week.
    void show(int singleDay);
    void reportPendingTaps() { _pending.reportAll(); }

    /// Cycles the pearl of a row, counted from 0, in the day column at a position.
    Q_INVOKABLE void tap(int row, int position);
    Q_INVOKABLE void fillUp(int column) const;
    Q_INVOKABLE void openRitual(int row) const;
    Q_INVOKABLE void openAwesomeness() const;

signals:
    void layoutChanged();
    /// The pearls of a row, or of every row for -1, are drawn anew.
    void pearlsChanged(int row);
    /// As `pearlsChanged`, for the cells' readers; only while a screen reader listens.
    void spokenChanged(int row);

private:
    [[nodiscard]] int columnAt(int position) const { return position == 1 && _singleDay ? _singleDay : position; }
    [[nodiscard]] Pearl pearlAt(int row, int column) const;
    void redrawPearls(int row);
    void refreshRows();
    void refreshAwesomeDays();

    Context _context;
    MobileGoalsPresenter &_presenter;
    PendingTaps _pending;
    int _singleDay = 0;
    /// The day names and letters as the screen was last told them.
    QStringList _toldColumns;
    /// The rows as the models were last given them. A page to another week mostly brings the same ones again, and
    /// comparing them so is far cheaper than as the models' fields.
    QList<GridCell> _toldRows;
    QList<GridCell> _toldAwesomeDays;
    RowModel _names{GridCell::staticMetaObject};
    ShownRows _shownRows{_names};
    RowModel _awesomeDays{GridCell::staticMetaObject};
    GridKeys _keys{*this};
};
