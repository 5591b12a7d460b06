#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>
#include <QtQml/qqmlregistration.h>

/// A list model whose roles are the properties of a gadget. It tells views only of the fields that differ, so that
/// they keep their delegates.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens own their rows")

public:
    explicit RowModel(const QMetaObject &rowType) : _rowType(rowType) {}

    /// `Row` is the gadget that the model was made for.
    template <class Row>
    void setRows(const QList<Row> &rows)
    {
        Q_ASSERT(&Row::staticMetaObject == &_rowType);
        QList<QVariantList> fields;
        fields.reserve(rows.size());
        for (const Row &row : rows)
            fields.append(fieldsOf(&row));
        setFields(fields);
    }
    /// Moves a row so that it ends up at `to`.
    void move(int from, int to);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    [[nodiscard]] QVariantList fieldsOf(const void *row) const;
    void setFields(const QList<QVariantList> &rows);

    const QMetaObject &_rowType;
    QList<QVariantList> _rows;
};
