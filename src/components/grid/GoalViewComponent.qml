pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The column of ritual names and category headers, with items for the rows that are near the window.
Column {
    id: column

    required property WeekGrid grid
    readonly property ShownRows shown: grid.shownRows

    function itemAt(row: int): Item {
        return nameRepeater.itemAt(row - shown.first);
    }

    width: Viewport.goalWidth
    height: shown.height

    Item {
        width: 1
        height: column.shown.top
    }
    Repeater {
        id: nameRepeater

        model: column.shown

        GoalViewItemRendererMobile {
            onClicked: column.grid.openRitual(row)
        }
    }
}
