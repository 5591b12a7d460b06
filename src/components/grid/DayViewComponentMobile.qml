pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// One day of the week grid: a pearl cell for each row.
Rectangle {
    id: column

    required property WeekGrid grid
    // From 1. The first column shows the single day, when there is one.
    required property int position

    width: Viewport.pearlSizeWeek
    height: cells.height
    // Shows between the cells as the lines of the grid.
    color: Theme.line

    Column {
        id: cells

        Repeater {
            model: column.grid.dayColumn(column.position)

            DayViewItemRendererMobile {
                onClicked: column.grid.tap(index, column.position)
            }
        }
    }
}
