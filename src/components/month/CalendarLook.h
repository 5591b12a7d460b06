#pragma once

#include <QColor>
#include <QFont>

/// What the painted calendar shares with the layouts' theme.
namespace CalendarLook {
inline constexpr QColor GROUND{0x28, 0x37, 0x7C};
inline constexpr QColor PANEL{0x1D, 0x29, 0x60};
inline constexpr QColor GRID_LINE{0xDD, 0xE0, 0xEF};
inline constexpr int RADIUS = 10;

[[nodiscard]] inline QFont font(int pixelSize)
{
    QFont bold(QStringLiteral("Vudoroze"));
    bold.setBold(true);
    bold.setPixelSize(pixelSize);
    return bold;
}
} // namespace CalendarLook
