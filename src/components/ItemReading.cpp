/*
 * Works out an item's reader parent by climbing its visual parents, and its screen rectangle by
 * mapping through the scene; both read the item afresh at each call and depend on its window.
 */
#include "components/ItemReading.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

QAccessibleInterface *ItemReading::parentOf(const QQuickItem *item)
{
    QQuickWindow *window = item->window();
    for (QQuickItem *around = item->parentItem(); around && window && around != window->contentItem();
         around = around->parentItem()) {
        if (QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(around))
            return reader;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QRect ItemReading::screenRectOf(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    // An item in no window has no place on the screen, hence the empty rectangle.
    if (!window)
        return {};
    const QRectF inScene = item->mapRectToScene(item->boundingRect());
    return {window->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize()};
}
