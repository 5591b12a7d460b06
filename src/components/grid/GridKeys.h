#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class WeekGrid;

/// Where the keyboard stands on the week grid, and where the arrow keys take it: among the day letters, the awesome
/// button, the ritual names and the pearl cells, as they stand on the screen. A place is a line and a slot: the
/// lines are the letters, the awesome row and then the grid's rows from 0; slot 0 is the names' column, and the days
/// follow from 1.
class GridKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The week grid owns its keys")
    Q_PROPERTY(int line READ line NOTIFY placeChanged)
    Q_PROPERTY(int slot READ slot NOTIFY placeChanged)

public:
    enum Line { Letters = -2, Awesome = -1 };
    Q_ENUM(Line)

    explicit GridKeys(WeekGrid &grid) : _grid(grid) {}

    [[nodiscard]] int line() const { return _line; }
    [[nodiscard]] int slot() const { return _slot; }

    /// Comes into the grid where it last stood, or, the first time, on the first ritual's cell of today.
    Q_INVOKABLE void enter(int todayColumn);
    /// Steps by an arrow key to the next place that way, or by Home and End to the ends of the line; false when there
    /// is none.
    Q_INVOKABLE bool move(int key);
    /// What a tap does on the place.
    Q_INVOKABLE void activate();
    /// Keeps the place on something that is still on show, after the rows or the days have changed.
    void follow();

signals:
    /// Also when the place stays, so that its item takes the focus again.
    void placeChanged();

private:
    /// Moves the place onto something on show; true when it had to.
    bool settle();
    bool moveAlong(int way);
    [[nodiscard]] bool reachable(int line, int slot) const;
    [[nodiscard]] int firstRitual() const;

    WeekGrid &_grid;
    int _line = 0;
    int _slot = 0;
    bool _entered = false;
};
