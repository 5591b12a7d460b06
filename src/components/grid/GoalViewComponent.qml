pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The column of ritual names and category headers.
Column {
    id: column

    required property WeekGrid grid

    width: Viewport.goalWidth

    Repeater {
        model: column.grid.names

        GoalViewItemRendererMobile {
            onClicked: column.grid.openRitual(index)
        }
    }
}
