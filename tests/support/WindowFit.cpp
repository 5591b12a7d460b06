/*
 * Walks the visible item tree from the window's content item downwards and lists the texts that do
 * not fit. Each item gets its own copy of the area its ancestors leave visible, narrowed at every
 * clipping item, so siblings do not affect one another. A non-empty text that does not elide is
 * measured against its own size first and then against that area, and the first problem found
 * becomes one line of the result.
 */
#include "support/Window.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Tolerance for fractional layout: a text 100.4 wide in an item of 100 passes, one 100.6 wide is
// reported.
constexpr double SLACK = 0.5;
constexpr int ELIDE_NONE = Qt::ElideNone;

struct Bounds {
    QRectF area;
    bool scrolls = false; ///< Inside a scrolling area, whose content reaches below it by design.
};

QString nameOf(const QQuickItem *item)
{
    // A text without a name of its own is reported under its nearest named ancestor.
    for (const QQuickItem *each = item; each; each = each->parentItem()) {
        if (!each->objectName().isEmpty())
            return each->objectName();
    }
    return u"an item without a name"_s;
}

QString misfit(const QQuickItem *text, const Bounds &bounds)
{
    const double width = text->width();
    const double height = text->height();
    const double contentWidth = text->property("contentWidth").toDouble();
    const double contentHeight = text->property("contentHeight").toDouble();
    const QRectF placed = text->mapRectToScene({0, 0, width, height});
    const auto outside = [&](double from, double to, double start, double end) {
        return from < start - SLACK || to > end + SLACK;
    };

    if (text->property("truncated").toBool())
        return u"is cut short"_s;
    if (contentWidth > width + SLACK)
        return u"is %1 wide in %2"_s.arg(contentWidth).arg(width);
    if (contentHeight > height + SLACK)
        return u"is %1 high in %2"_s.arg(contentHeight).arg(height);
    if (outside(placed.left(), placed.right(), bounds.area.left(), bounds.area.right()))
        return u"spans %1 to %2 across, out of %3 to %4"_s.arg(placed.left())
            .arg(placed.right())
            .arg(bounds.area.left())
            .arg(bounds.area.right());
    if (!bounds.scrolls && outside(placed.top(), placed.bottom(), bounds.area.top(), bounds.area.bottom()))
        return u"spans %1 to %2 down, out of %3 to %4"_s.arg(placed.top())
            .arg(placed.bottom())
            .arg(bounds.area.top())
            .arg(bounds.area.bottom());
    return {};
}

void collect(const QQuickItem *item, Bounds bounds, QStringList &found)
{
    // Ends the walk for the whole subtree, since hiding or fading an item does the same to its
    // children.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->clip()) {
        const QRectF own = item->mapRectToScene(item->boundingRect());
        // Within a scrolling area, a nested one may lie out of sight below; it still bounds its texts across.
        const QRectF across(QPointF(std::max(own.left(), bounds.area.left()), own.top()),
                            QPointF(std::min(own.right(), bounds.area.right()), own.bottom()));
        bounds.area = bounds.scrolls ? across : bounds.area.intersected(own);
    }
    // Set only after the clip above, so the scrolling area itself is still cut to what its
    // ancestors show, while its content is no longer checked up and down.
    bounds.scrolls = bounds.scrolls || item->inherits("QQuickFlickable");

    const QString text = item->property("text").toString();
    if (item->inherits("QQuickText") && !text.isEmpty() && item->property("elide").toInt() == ELIDE_NONE) {
        if (const QString problem = misfit(item, bounds); !problem.isEmpty())
            found.append(u"\"%1\" of %2 %3"_s.arg(text.left(40), nameOf(item), problem));
    }
    for (const QQuickItem *child : item->childItems())
        collect(child, bounds, found);
}

} // namespace

QStringList Window::misfits() const
{
    // Sizes and positions read in the middle of an animation would give false reports.
    settle();
    QStringList found;
    const QQuickItem *root = quick()->contentItem();
    collect(root, {root->mapRectToScene(root->boundingRect())}, found);
    return found;
}
