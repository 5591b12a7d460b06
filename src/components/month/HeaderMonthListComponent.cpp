/*
 * Paints seven centred day letters on a dark, black-edged bar, with its height and font worked out
 * once from the cell width.
 */
#include "components/month/HeaderMonthListComponent.h"

#include "components/month/CalendarLook.h"

#include <QPainter>

namespace {
constexpr QRgb BACKGROUND = 0x292929;
constexpr int LOWEST = 22;
constexpr int HIGHEST = 30;
} // namespace

// The height is half the cell width within limits: 50 gives 25, 40 gives 22 and 80 gives 30. The
// font takes half the height, so the height has to stay declared before the font.
HeaderMonthListComponent::HeaderMonthListComponent(int cellWidth)
    : _cellWidth(cellWidth), _height(std::clamp(cellWidth / 2, LOWEST, HIGHEST)), _font(CalendarLook::font(_height / 2))
{
}

void HeaderMonthListComponent::paint(QPainter &painter, QPoint corner, FirstDay firstDay) const
{
    const QRect row(corner, QSize(DAYS_PER_WEEK * _cellWidth, _height));
    painter.fillRect(row, Qt::black);
    // Drawn one unit smaller on each side, which leaves the black fill as a border.
    painter.fillRect(row.adjusted(1, 1, -1, -1), QColor(BACKGROUND));
    painter.setFont(_font);
    painter.setPen(Qt::white);
    for (int column = 1; column <= DAYS_PER_WEEK; ++column) {
        const QRect cell(row.left() + (column - 1) * _cellWidth, row.top(), _cellWidth, _height);
        painter.drawText(cell, Qt::AlignCenter, letterOf(weekdayOf(column, firstDay)));
    }
}
