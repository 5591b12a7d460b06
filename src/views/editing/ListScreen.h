#pragma once

#include "components/DragRows.h"
#include "navigation/Screen.h"

/// What the ritual list and the category list share: rows that open a dialog, an add button, and the reorder mode.
class ListScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(DragRows *rows READ rows CONSTANT)

public:
    ListScreen(const ScreenSetup &setup, RecordKind kind, ScreenId dialog);

    [[nodiscard]] DragRows *rows() { return &_rows; }

    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void toggleReorder();

signals:
    /// Nothing can be added while a sign-in is under way.
    void addRefused();

protected:
    void deactivate() override { _rows.putBack(); }

    /// Pushes the dialog for a record, if that still exists.
    virtual void openDialog(const QString &key) = 0;
    /// Sends the requests that store the order of `keys`, of which the one at `dropped` was dragged.
    virtual void storeOrder(const QStringList &keys, int dropped) = 0;

    /// Sorts the records by the places of their keys.
    template <class Record>
    [[nodiscard]] static QList<Record> inOrderOf(const QStringList &keys, QList<Record> records)
    {
        std::ranges::sort(records, {}, [&keys](const Record &record) { return keys.indexOf(record.key); });
        return records;
    }

private:
    DragRows _rows;
    ScreenId _dialog;
};
