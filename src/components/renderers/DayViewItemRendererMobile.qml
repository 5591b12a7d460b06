import QtQuick
import Solvane

// The mark of one ritual on one day, over the rings of a target day.
MouseArea {
    id: cell

    required property int index
    required property string label
    required property bool heading
    required property int rowHeight
    required property url picture
    required property url rings

    objectName: "idPearl:" + label
    width: Viewport.pearlSizeWeek
    height: rowHeight
    visible: rowHeight > 0
    Accessible.role: Accessible.Button
    Accessible.ignored: heading
    Accessible.name: label
    Accessible.onPressAction: clicked(null)

    Rectangle {
        width: cell.width - (cell.heading ? 0 : 1)
        height: cell.height - (cell.heading ? 0 : 1)
        color: cell.heading ? "#000000" : "#FFFFFF"
    }
    Image {
        width: cell.height
        height: cell.height
        source: cell.rings
    }
    Image {
        width: cell.width
        height: cell.height
        source: cell.picture
    }
}
