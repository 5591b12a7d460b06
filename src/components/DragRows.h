#pragma once

#include "components/RowModel.h"
#include "models/RecordKeys.h"

/// One record in a list that can be reordered.
struct DragRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString reorderNote MEMBER reorderNote)

public:
    QString key;
    QString label;
    QString note;
    QString reorderNote; ///< Stands in place of the note in reorder mode.
};

/// The rows of a `DragList`. They follow the records, but stand still under the finger, and keep the order that
/// drags have left until reorder mode ends.
class DragRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens own their rows")
    Q_PROPERTY(RowModel *model READ model CONSTANT)
    Q_PROPERTY(bool reordering READ isReordering NOTIFY reorderingChanged)
    /// The position of the row under the finger, or -1.
    Q_PROPERTY(int held MEMBER _held NOTIFY heldChanged)

public:
    DragRows(const RecordKeys &keys, RecordKind kind) : _keys(keys), _kind(kind) {}

    /// Takes the records as they are now, in their stored order.
    void follow(const QList<DragRow> &records);
    /// The present keys of the rows, from the top.
    [[nodiscard]] QStringList keys() const;

    [[nodiscard]] RowModel *model() { return &_model; }
    [[nodiscard]] bool isReordering() const { return _reordering; }
    void setReordering(bool reordering);

    Q_INVOKABLE void lift(int row);
    Q_INVOKABLE void carryTo(int row);
    Q_INVOKABLE void drop();
    /// Ends a drag as if it had never begun.
    Q_INVOKABLE void putBack();

signals:
    void reorderingChanged();
    void heldChanged();
    /// Every row stands for a record that exists at this moment.
    void dropped(int row);

private:
    static constexpr int NONE = -1;

    void setHeld(int row);
    void refresh();

    const RecordKeys &_keys;
    RecordKind _kind;
    RowModel _model{DragRow::staticMetaObject};
    QList<DragRow> _records;
    QList<DragRow> _shown;
    bool _reordering = false;
    bool _rearranged = false;
    int _held = NONE;
    int _liftedFrom = NONE;
};
