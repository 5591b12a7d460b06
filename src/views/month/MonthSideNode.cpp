#include "views/month/MonthSideNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

namespace {

/// The nodes before those of the days: the frame and the label.
constexpr int FIRST_DAY_NODE = 2;

} // namespace

MonthSideNode::~MonthSideNode()
{
    // The nodes go first: each shows a texture that this node owns.
    dropPieces();
}

void MonthSideNode::dropPieces()
{
    // Taking a node out of the scene leaves it to whoever took it.
    while (QSGNode *node = firstChild()) {
        removeChildNode(node);
        delete node;
    }
}

void MonthSideNode::show(MonthSide &side, qreal ratio, bool smooth)
{
    if (ratio != _ratio) {
        dropPieces();
        _kept.clear();
        _ratio = ratio;
    }
    const MonthViewComponentMobile &calendar = *side.calendar();
    const quint64 frameVariant =
        static_cast<quint64>(calendar.weeks()) << 8 | static_cast<quint64>(side.frameVariant());
    const Kept &frame = kept(Kind::Frame, frameVariant, [&] { return side.framePicture(ratio); });
    place(0, frame.texture.get(), QRectF(QPointF(), side.size()), smooth);
    // A page changes most cells. The software renderer clips each picture to the region that changed, and the many
    // small rectangles around the cells cost it more than repainting the whole panel as one.
    if (_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        childAtIndex(0)->markDirty(QSGNode::DirtyMaterial);

    std::unique_ptr<QSGTexture> label(_window->createTextureFromImage(side.labelPicture(frame.image)));
    place(1, label.get(), side.labelArea(), smooth);
    _label = std::move(label);

    const MonthItemRendererMobile &cells = calendar.cells();
    const QPoint corner = side.calendarArea().topLeft();
    const int shown = calendar.weeks() * DAYS_PER_WEEK;
    for (int index = 0; index < MonthViewComponentMobile::cellCount(); ++index) {
        const int node = FIRST_DAY_NODE + 2 * index;
        const MonthCell cell = calendar.cellAt(index);
        if (index >= shown || cell.day == MonthCell::OUTSIDE) {
            place(node, nullptr, {}, smooth);
            place(node + 1, nullptr, {}, smooth);
            continue;
        }
        const QPointF at = corner + calendar.cornerOf(index);
        const bool beforeAnother = index % DAYS_PER_WEEK < DAYS_PER_WEEK - 1;
        const Kept &base = kept(Kind::Base, static_cast<quint64>(cells.baseVariant(cell, beforeAnother)),
                                [&] { return cells.baseOf(cell, beforeAnother, ratio); });
        place(node, base.texture.get(), QRectF(at, base.image.deviceIndependentSize()), smooth);
        const MonthItemRendererMobile::Piece &number = cells.numberOf(cell);
        const quint64 numberVariant = static_cast<quint64>(cell.day) << 8 | static_cast<quint64>(cell.valstate);
        const Kept &digits = kept(Kind::Number, numberVariant, [&] { return number.image; });
        place(node + 1, digits.texture.get(), QRectF(at + number.offset, number.image.deviceIndependentSize()), smooth);
    }
}

const MonthSideNode::Kept &MonthSideNode::kept(Kind kind, quint64 variant, const std::function<QImage()> &paint)
{
    Kept &found = _kept[static_cast<quint64>(kind) << 56 | variant];
    if (!found.texture) {
        found.image = paint();
        found.texture.reset(_window->createTextureFromImage(found.image));
    }
    return found;
}

QSGImageNode *MonthSideNode::piece(int index)
{
    while (childCount() <= index) {
        QSGImageNode *node = _window->createImageNode();
        node->setOwnsTexture(false);
        appendChildNode(node);
    }
    return static_cast<QSGImageNode *>(childAtIndex(index));
}

void MonthSideNode::place(int index, QSGTexture *texture, const QRectF &area, bool smooth)
{
    QSGImageNode *node = piece(index);
    // A node without a picture shows the frame's over no area.
    if (!texture)
        texture = static_cast<QSGImageNode *>(childAtIndex(0))->texture();
    if (node->texture() != texture)
        node->setTexture(texture);
    if (node->rect() != area)
        node->setRect(area);
    const QSGTexture::Filtering filtering = smooth ? QSGTexture::Linear : QSGTexture::Nearest;
    if (node->filtering() != filtering)
        node->setFiltering(filtering);
}
