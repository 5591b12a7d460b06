import QtQuick
import Solvane

// The awesome row: a gold pearl over each day on which every ritual has one.
Rectangle {
    id: row

    required property WeekGrid grid
    readonly property Item button: awesomeButton

    implicitWidth: cells.width
    implicitHeight: Viewport.pearlSizeWeek
    radius: Theme.radius
    color: Theme.card

    Row {
        id: cells

        AwesomeButtonSkin {
            id: awesomeButton

            objectName: "idAwesomeButton"
            // The arrow keys reach it within the grid, which is one stop of the Tab key.
            focusPolicy: Qt.NoFocus
            width: Viewport.goalWidth
            height: row.height
            text: "Awesomeness"
            cornerRadius: Theme.radius
            onClicked: row.grid.openAwesomeness()
        }
        Repeater {
            model: row.grid.awesomeDays

            SuperManItemRenderer {}
        }
    }
}
