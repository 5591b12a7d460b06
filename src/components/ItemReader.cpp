/*
 * Answers screen readers from the item's state at the moment of asking; no place is stored, so a
 * moved or reparented item needs no update here.
 */
#include "components/ItemReader.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

ItemReader::ItemReader(QQuickItem *item) : QAccessibleObject(item) {}

QQuickItem *ItemReader::item() const
{
    return static_cast<QQuickItem *>(object());
}

QWindow *ItemReader::window() const
{
    return item()->window();
}

QAccessibleInterface *ItemReader::parent() const
{
    QQuickWindow *window = item()->window();
    // The climb ends at the window's content item, so an item with no known item around it belongs
    // to the window; an item in no window gets null.
    for (QQuickItem *around = item()->parentItem(); around && window && around != window->contentItem();
         around = around->parentItem()) {
        if (QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(around))
            return reader;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QRect ItemReader::rect() const
{
    const QQuickWindow *window = item()->window();
    if (!window)
        return {};
    const QRectF inScene = item()->mapRectToScene(item()->boundingRect());
    return {window->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize()};
}
