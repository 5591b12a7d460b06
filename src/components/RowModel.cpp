/*
 * Holds rows as lists of field values, where a field's position in the gadget's property list,
 * added to Qt::UserRole, gives its role. `setRows` reads the gadgets through `fieldsOf` and hands
 * the values to `setFields`, which compares old and new by place, not by identity: dropping the
 * first of three differing rows updates the first two and removes the last.
 */
#include "components/RowModel.h"

void RowModel::move(int from, int to)
{
    const bool inRange = from >= 0 && from < rowCount() && to >= 0 && to < rowCount();
    // Qt wants the row to insert before, counted ahead of the move: 1 to 3 passes 4, 3 to 1 passes
    // 1. It refuses a move onto itself.
    if (!inRange || !beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return;
    _rows.move(from, to);
    endMoveRows();
}

int RowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    return _rows.value(index.row()).value(role - Qt::UserRole);
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int field = 0; field < _rowType.propertyCount(); ++field)
        names.insert(Qt::UserRole + field, _rowType.property(field).name());
    return names;
}

QVariantList RowModel::fieldsOf(const void *row) const
{
    QVariantList fields;
    fields.reserve(_rowType.propertyCount());
    for (int field = 0; field < _rowType.propertyCount(); ++field)
        fields.append(_rowType.property(field).readOnGadget(row));
    return fields;
}

void RowModel::setFields(const QList<QVariantList> &rows)
{
    const int count = static_cast<int>(rows.size());
    if (count < rowCount()) {
        beginRemoveRows({}, count, rowCount() - 1);
        _rows.resize(count);
        endRemoveRows();
    }
    for (int row = 0; row < rowCount(); ++row) {
        QList<int> roles;
        for (int field = 0; field < rows[row].size(); ++field) {
            if (_rows.at(row).at(field) != rows[row][field])
                roles.append(Qt::UserRole + field);
        }
        if (!roles.isEmpty()) {
            _rows[row] = rows[row];
            emit dataChanged(index(row), index(row), roles);
        }
    }
    // The rows held already match by now, so taking the whole list adds just the tail.
    if (count > rowCount()) {
        beginInsertRows({}, rowCount(), count - 1);
        _rows = rows;
        endInsertRows();
    }
}
