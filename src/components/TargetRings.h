#pragma once

#include "records/TargetDays.h"

#include <QQuickImageProvider>

#include <array>

/// Draws the five rings that mark a target day, once for each cell height and kind of target.
class TargetRings final : public QQuickImageProvider {
public:
    TargetRings() : QQuickImageProvider(Image) {}

    /// A square picture as high as the cell; empty for a day without a target.
    [[nodiscard]] static QUrl urlOf(Target target, int cellHeight);
    /// That picture itself, at the screen's resolution.
    [[nodiscard]] static QImage imageOf(Target target, int height);
    /// From the outermost ring inwards.
    [[nodiscard]] static std::array<int, 5> radii(int cellHeight);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
