/*
 * Turns a plain Return or Enter into a space for the window when a button has the focus, and lets
 * other events through. Presses and releases are both turned, so the button sees a complete
 * keystroke.
 */
#include "app/ReturnPressesButtons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

bool ReturnPressesButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the keypad carries the keypad modifier, which is therefore ignored; Ctrl+Return
    // passes through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    const QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    // Buttons take the space bar alone; the other items that take Return keep it.
    if (!focused || !focused->inherits("QQuickAbstractButton"))
        return false;
    QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, u" "_s, key->isAutoRepeat());
    // The new event meets this filter again, but its key is the space bar, so it passes.
    QCoreApplication::sendEvent(window, &space);
    return true;
}
