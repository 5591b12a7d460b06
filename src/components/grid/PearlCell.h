#pragma once

#include "components/WeekGrid.h"

#include <QQuickItem>

/// What taps, the keyboard, screen readers and tests find of one pearl cell of the week grid. It draws nothing:
/// `PearlGrid` draws the cell under it.
class PearlCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeekGrid *grid MEMBER _grid NOTIFY placeChanged REQUIRED)
    /// Counted from 0.
    Q_PROPERTY(int row MEMBER _row NOTIFY placeChanged)
    /// The day column's, from 1.
    Q_PROPERTY(int position MEMBER _position NOTIFY placeChanged)
    /// What the cell shows, as it is shown now: these are read, never bound to.
    Q_PROPERTY(QUrl picture READ picture STORED false)
    Q_PROPERTY(QUrl rings READ rings STORED false)

public:
    explicit PearlCell(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl picture() const;
    [[nodiscard]] QUrl rings() const;
    /// Its ritual, its day and its mark, as a screen reader says them.
    [[nodiscard]] QString spokenName() const;
    /// Does what a tap does.
    Q_INVOKABLE void press();

signals:
    void placeChanged();

protected:
    void componentComplete() override;

private:
    WeekGrid *_grid = nullptr;
    int _row = 0;
    int _position = 1;
};
