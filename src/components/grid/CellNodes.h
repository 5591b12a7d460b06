#pragma once

#include "components/WeekGrid.h"

#include <QColor>
#include <QSGNode>

#include <map>

class QQuickWindow;
class QSGTexture;

/// The scene-graph nodes of the pearl cells: one picture for each cell, from the few that cells can show.
///
/// Each kind of cell is drawn once, with its ground, lines, rings and pearl, so that paging only points cells at
/// other pictures. The textures belong to this node, and go with it. It is a transform node, the identity, because
/// the software renderer placed the cells of a plain node at the window's corner rather than at the item's.
class CellNodes : public QSGTransformNode {
public:
    /// What decides the pictures of every kind of cell.
    struct Style {
        int width = 0; ///< Of a cell; its height is its row's.
        double scale = 1;
        QColor line;
        std::array<QString, 4> files; ///< By `Pearl`, and last the header's.

        bool operator==(const Style &) const = default;
    };

    explicit CellNodes(QQuickWindow *window) : _window(window) {}
    ~CellNodes() override;
    CellNodes(const CellNodes &) = delete;
    CellNodes &operator=(const CellNodes &) = delete;

    /// Drops every cell when the style has changed.
    void setStyle(const Style &style);
    /// Shows the cell at `index` in the order of the cells, making its node when it is the next one.
    void show(int index, QRect area, PearlLook look);
    /// Drops the nodes from `count` on.
    void keep(int count);

private:
    QSGTexture *textureOf(PearlLook look, int height);
    [[nodiscard]] QImage pictureOf(PearlLook look, int height) const;
    void dropTextures();

    QQuickWindow *_window;
    Style _style;
    std::vector<QSGNode *> _cells;
    std::map<std::tuple<bool, Pearl, Target, int>, QSGTexture *> _textures;
};
