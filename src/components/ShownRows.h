#pragma once

#include <QAbstractListModel>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// The rows of a list whose items a view needs: those in its window and a few around, and the one that has the
/// keyboard. A long list so costs the items of a screenful, and scrolling makes and drops a few at its ends.
///
/// Each row is the source's, with the role "row" for its place there. The source's role "rowHeight" gives the heights
/// that place the rows; `top` is where the first one held begins, and `height` is that of all of them.
class ShownRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Grids own their shown rows")
    /// The part of the list that is in sight, in its own units; its left and width are not used.
    Q_PROPERTY(QRectF area READ area WRITE setArea NOTIFY areaChanged)
    /// The place in the source of the first row held.
    Q_PROPERTY(int first READ first NOTIFY placed)
    Q_PROPERTY(int top READ top NOTIFY placed)
    Q_PROPERTY(int height READ height NOTIFY placed)

public:
    explicit ShownRows(QAbstractItemModel &source);

    [[nodiscard]] QRectF area() const { return _area; }
    void setArea(const QRectF &area);
    [[nodiscard]] int first() const { return _first; }
    [[nodiscard]] int top() const { return _top; }
    [[nodiscard]] int height() const { return _height; }
    /// Holds the item of a row, counted in the source, for as long as it has the keyboard; -1 for none.
    Q_INVOKABLE void keep(int row);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void areaChanged();
    void placed();

private:
    [[nodiscard]] int heightOf(int row) const;
    /// Works out which rows are wanted and tells the views of those that come and go.
    void update();
    void reset();

    QAbstractItemModel &_source;
    const int _rowRole;
    int _heightRole = -1;
    QRectF _area;
    int _kept = -1;
    int _first = 0; ///< In the source.
    int _count = 0;
    int _top = 0;
    int _height = 0;
};
