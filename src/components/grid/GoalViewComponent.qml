pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The column of ritual names and category headers.
Column {
    id: column

    required property WeekGrid grid

    function itemAt(row: int): Item {
        return nameRepeater.itemAt(row);
    }

    width: Viewport.goalWidth

    Repeater {
        id: nameRepeater

        model: column.grid.names

        GoalViewItemRendererMobile {
            onClicked: column.grid.openRitual(index)
        }
    }
}
