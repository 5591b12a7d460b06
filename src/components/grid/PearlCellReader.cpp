/*
 * Presents a pearl cell to assistive technology as a focusable button whose name and state are
 * read from the cell on each request, and whose one action presses it.
 */
#include "components/grid/PearlCellReader.h"

#include "components/grid/PearlCell.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;

PearlCellReader::PearlCellReader(PearlCell *cell) : ItemReader(cell) {}

QAccessibleInterface *PearlCellReader::factory(const QString &className, QObject *object)
{
    auto *cell = qobject_cast<PearlCell *>(object);
    // Null leaves the object to Qt's other factories, so only an exact class name with a matching
    // object is taken.
    return className == "PearlCell"_L1 && cell ? new PearlCellReader(cell) : nullptr;
}

PearlCell *PearlCellReader::cell() const
{
    // The constructor takes nothing but a PearlCell, which is what makes this unchecked cast
    // valid.
    return static_cast<PearlCell *>(object());
}

QString PearlCellReader::text(QAccessible::Text type) const
{
    return type == QAccessible::Name ? cell()->spokenName() : QString();
}

QAccessible::State PearlCellReader::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = cell()->hasActiveFocus();
    state.invisible = !cell()->isVisible();
    return state;
}

void *PearlCellReader::interface_cast(QAccessible::InterfaceType type)
{
    // The class has two bases, so the cast has to pick the action part before the pointer turns
    // into void and loses its type.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

void PearlCellReader::doAction(const QString &name)
{
    if (name == pressAction())
        cell()->press();
}
