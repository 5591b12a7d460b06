#pragma once

#include "components/ItemReader.h"

class PearlCell;

/// What a screen reader hears of a pearl cell: its ritual, its day, its pearl and what the ritual asks of the day.
///
/// The words are put together when they are asked for, not kept in the cell: a page changes every cell, and keeping
/// words up to date there would cost each page a binding for each cell, for a reader that may never ask.
class PearlCellReader : public ItemReader, public QAccessibleActionInterface {
public:
    explicit PearlCellReader(PearlCell *cell);

    /// Makes the readers of the pearl cells; installed once.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    [[nodiscard]] QString text(QAccessible::Text type) const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Button; }
    [[nodiscard]] QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString & /*name*/) const override { return {}; }

private:
    [[nodiscard]] PearlCell *cell() const;
};
