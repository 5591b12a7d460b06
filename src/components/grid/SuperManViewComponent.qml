import QtQuick
import Solvane

// The awesome row: a gold pearl over each day on which every ritual has one.
Rectangle {
    id: row

    required property WeekGrid grid

    implicitWidth: cells.width
    implicitHeight: Viewport.pearlSizeWeek
    radius: Theme.radius
    color: Theme.card

    Row {
        id: cells

        AwesomeButtonSkin {
            objectName: "idAwesomeButton"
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
