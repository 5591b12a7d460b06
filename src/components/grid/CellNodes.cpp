#include "components/grid/CellNodes.h"

#include "components/TargetRings.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

using namespace Qt::StringLiterals;

namespace {
constexpr QColor CELL(0xFF, 0xFF, 0xFF);
constexpr QColor HEADER_CELL(0x00, 0x00, 0x00);
} // namespace

CellNodes::~CellNodes()
{
    dropTextures();
}

void CellNodes::setStyle(const Style &style)
{
    if (style == _style)
        return;
    _style = style;
    keep(0);
    dropTextures();
}

void CellNodes::show(int index, QRect area, PearlLook look)
{
    QSGTexture *texture = textureOf(look, area.height());
    if (index == static_cast<int>(_cells.size())) {
        // The renderer looks at a node's picture as soon as it has the node.
        auto *node = new QSGSimpleTextureNode;
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(texture);
        node->setSourceRect(QRectF(QPointF(), texture->textureSize()));
        node->setRect(area);
        appendChildNode(node);
        _cells.push_back(node);
        return;
    }
    auto *node = static_cast<QSGSimpleTextureNode *>(_cells.at(index));
    if (node->texture() != texture) {
        node->setTexture(texture);
        node->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    }
    if (node->rect() != area)
        node->setRect(area);
}

void CellNodes::keep(int count)
{
    while (static_cast<int>(_cells.size()) > count) {
        removeChildNode(_cells.back());
        delete _cells.back();
        _cells.pop_back();
    }
}

QSGTexture *CellNodes::textureOf(PearlLook look, int height)
{
    QSGTexture *&texture = _textures[{look.heading, look.pearl, look.rings, height}];
    if (!texture)
        texture = _window->createTextureFromImage(pictureOf(look, height));
    return texture;
}

QImage CellNodes::pictureOf(PearlLook look, int height) const
{
    const QSize size(_style.width, height);
    // Every cell covers its area, so its picture is opaque: the renderer then need not draw or track what lies under
    // it.
    QImage image(size * _style.scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(_style.scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The line lies along the right and the bottom of a ritual's cell; a header covers it.
    const int line = look.heading ? 0 : 1;
    painter.fillRect(QRect(QPoint(), size), _style.line);
    painter.fillRect(QRect(0, 0, size.width() - line, height - line), look.heading ? HEADER_CELL : CELL);
    if (look.rings != Target::None)
        painter.drawImage(QRect(0, 0, height, height), TargetRings::imageOf(look.rings, height));
    const QString &file = _style.files.at(look.heading ? _style.files.size() - 1 : static_cast<size_t>(look.pearl));
    if (!file.isEmpty())
        painter.drawImage(QRect(QPoint(), size), QImage(u":/"_s + file));
    return image;
}

void CellNodes::dropTextures()
{
    for (const auto &[look, texture] : _textures)
        delete texture;
    _textures.clear();
}
