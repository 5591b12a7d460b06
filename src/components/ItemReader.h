#pragma once

#include <QAccessibleObject>

class QQuickItem;

/// The base of the readers of items that have a reader of their own and no children that readers know: it places
/// the item inside the nearest item around it that readers know, and at its place on the screen.
class ItemReader : public QAccessibleObject {
public:
    explicit ItemReader(QQuickItem *item);

    [[nodiscard]] QWindow *window() const override;
    /// The nearest item around it that screen readers know; the items that only lay out others are passed over.
    [[nodiscard]] QAccessibleInterface *parent() const override;
    [[nodiscard]] QAccessibleInterface *child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface * /*child*/) const override { return -1; }
    [[nodiscard]] QRect rect() const override;

protected:
    [[nodiscard]] QQuickItem *item() const;
};
