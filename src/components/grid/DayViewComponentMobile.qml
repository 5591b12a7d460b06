pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// One day of the week grid: what taps and screen readers find of its cells. The grid under it draws them.
Item {
    id: column

    required property WeekGrid grid
    // From 1. The first column shows the single day, when there is one.
    required property int position
    readonly property string day: grid.dayNames[position - 1]

    function itemAt(row: int): Item {
        return cellRepeater.itemAt(row - grid.shownRows.first);
    }

    width: Viewport.pearlSizeWeek
    height: grid.shownRows.height

    Column {
        id: cells

        Item {
            width: 1
            height: column.grid.shownRows.top
        }
        Repeater {
            id: cellRepeater

            model: column.grid.shownRows

            DayViewItemRendererMobile {
                grid: column.grid
                position: column.position
                day: column.day
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            const cell = cells.childAt(mouse.x, mouse.y) as PearlCell;
            if (cell)
                column.grid.tap(cell.row, column.position);
        }
    }
}
