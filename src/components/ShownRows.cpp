/*
 * Presents an unbroken stretch of the source's rows, `_count` of them from `_first`, and forwards
 * data by adding `_first` to the row asked for. A new area, kept row or row height leads to
 * `update`, which adds up the heights to find the wanted stretch and moves the window there. Rows
 * inserted, removed or moved in the source, and its resets, go through `reset`. The window is
 * empty until one of these happens.
 */
#include "components/ShownRows.h"

#include <algorithm>

namespace {

/// Rows made beyond each end of the window, so that a short scroll finds them ready.
constexpr int SPARE_ROWS = 3;

/// A role that the source does not use.
int freeRole(const QAbstractItemModel &source)
{
    const QList<int> roles = source.roleNames().keys();
    return roles.isEmpty() ? Qt::UserRole : *std::ranges::max_element(roles) + 1;
}

} // namespace

ShownRows::ShownRows(QAbstractItemModel &source) : _source(source), _rowRole(freeRole(source))
{
    _heightRole = static_cast<int>(source.roleNames().key("rowHeight", -1));
    connect(&source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                // Clips the change to the window and turns it into places there: with rows 10 to
                // 14 held, a change of 12 to 20 is passed on as 2 to 4.
                const int first = std::max(from.row(), _first) - _first;
                const int last = std::min(to.row(), _first + _count - 1) - _first;
                if (first <= last)
                    emit dataChanged(index(first), index(last), roles);
                // An empty list means that any role may have changed. Heights count even outside
                // the window, since they shift the rows below.
                if (roles.isEmpty() || roles.contains(_heightRole))
                    update();
            });
    // Rows that come, go or move are rare: the views start again from the rows of the window.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&source, signal, this, &ShownRows::reset);
    connect(&source, &QAbstractItemModel::rowsMoved, this, &ShownRows::reset);
    connect(&source, &QAbstractItemModel::modelReset, this, &ShownRows::reset);
}

void ShownRows::setArea(const QRectF &area)
{
    if (area == _area)
        return;
    _area = area;
    emit areaChanged();
    update();
}

void ShownRows::keep(int row)
{
    if (row == _kept)
        return;
    _kept = row;
    update();
}

int ShownRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _count;
}

QVariant ShownRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _count)
        return {};
    const int row = _first + index.row();
    return role == _rowRole ? QVariant(row) : _source.data(_source.index(row, 0), role);
}

QHash<int, QByteArray> ShownRows::roleNames() const
{
    QHash<int, QByteArray> names = _source.roleNames();
    names.insert(_rowRole, "row");
    return names;
}

int ShownRows::heightOf(int row) const
{
    return _source.data(_source.index(row, 0), _heightRole).toInt();
}

void ShownRows::update()
{
    const int rows = _source.rowCount();
    QList<int> tops;
    tops.reserve(rows + 1);
    int first = rows;
    int last = -1;
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        tops.append(height);
        const int rowHeight = heightOf(row);
        // A row that merely touches an edge is out of sight: with rows 20 high and an area from 50
        // to 100, rows 2 to 4 are in sight.
        if (height + rowHeight > _area.top() && height < _area.bottom()) {
            first = std::min(first, row);
            last = row;
        }
        height += rowHeight;
    }
    // The extra entry keeps `tops.at(first)` valid for an empty source.
    tops.append(height);
    if (last < 0)
        last = first - 1;
    first = std::max(0, first - SPARE_ROWS);
    last = std::min(rows - 1, last + SPARE_ROWS);
    // The rows between the kept one and those in sight are held too, as the window has no gaps.
    if (_kept >= 0 && _kept < rows) {
        first = std::min(first, _kept);
        last = std::max(last, _kept);
    }
    const int top = tops.at(first);

    const int count = std::max(0, last - first + 1);
    const int oldFirst = _first;
    const int end = first + count;
    const int oldEnd = _first + _count;
    if (count == 0 || _count == 0 || end <= _first || first >= oldEnd) {
        beginResetModel();
        _first = first;
        _count = count;
        endResetModel();
    } else {
        // What stays keeps its items: only the rows at either end come and go.
        if (first > _first) {
            // Going from rows 10 to 19 to rows 12 to 22, places 0 and 1 go, then places 8 to 10
            // are added at the end. Each step must leave `_first` and `_count` right, since the
            // next one counts from them.
            beginRemoveRows({}, 0, first - _first - 1);
            _count -= first - _first;
            _first = first;
            endRemoveRows();
        }
        if (end < oldEnd) {
            beginRemoveRows({}, end - _first, oldEnd - _first - 1);
            _count = end - _first;
            endRemoveRows();
        }
        if (first < _first) {
            beginInsertRows({}, 0, _first - first - 1);
            _count += _first - first;
            _first = first;
            endInsertRows();
        }
        if (end > _first + _count) {
            beginInsertRows({}, _count, end - _first - 1);
            _count = end - _first;
            endInsertRows();
        }
    }
    if (top != _top || height != _height || _first != oldFirst) {
        _top = top;
        _height = height;
        emit placed();
    }
}

void ShownRows::reset()
{
    beginResetModel();
    // Emptied first, because the old places no longer match the source; a count of zero also makes
    // `update` start afresh.
    _count = 0;
    endResetModel();
    update();
}
