#pragma once

#include "views/month/MonthSide.h"

#include <QSGNode>
#include <QSGTexture>

#include <memory>
#include <unordered_map>

class QQuickWindow;
class QSGImageNode;

/// The scene of the month's side panel: its frame, its label, and a day's ground and number for each cell, each a
/// node over a picture that is kept. A page then changes which pictures the nodes show, and paints only the label.
class MonthSideNode : public QSGNode {
public:
    explicit MonthSideNode(QQuickWindow *window) : _window(window) {}
    ~MonthSideNode() override;
    Q_DISABLE_COPY_MOVE(MonthSideNode)

    /// Shows the panel as it is now, at the window's device pixel ratio.
    void show(MonthSide &side, qreal ratio, bool smooth);

private:
    enum class Kind : quint64 { Frame = 1, Base, Number };

    /// A picture made once, and the texture of it.
    struct Kept {
        QImage image;
        std::unique_ptr<QSGTexture> texture;
    };

    /// Takes every node out of the scene and deletes it.
    void dropPieces();
    const Kept &kept(Kind kind, quint64 variant, const std::function<QImage()> &paint);
    QSGImageNode *piece(int index);
    void place(int index, QSGTexture *texture, const QRectF &area, bool smooth);

    QQuickWindow *_window;
    qreal _ratio = 0;
    std::unordered_map<quint64, Kept> _kept;
    std::unique_ptr<QSGTexture> _label;
};
