#pragma once

#include <QRect>

class QAccessibleInterface;
class QQuickItem;

/// Where a screen reader places an item that has a reader of its own: inside the nearest item around it that readers
/// know, and at its place on the screen.
namespace ItemReading {

/// The nearest item around it that screen readers know; the items that only lay out others are passed over.
[[nodiscard]] QAccessibleInterface *parentOf(const QQuickItem *item);
[[nodiscard]] QRect screenRectOf(const QQuickItem *item);

} // namespace ItemReading
