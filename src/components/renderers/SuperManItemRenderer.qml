import QtQuick
import Solvane

Item {
    id: cell

    required property int index
    required property string label
    required property url picture

    objectName: "idAwesomeDay" + (index + 1)
    width: Viewport.pearlSizeWeek
    height: Viewport.pearlSizeWeek
    Accessible.role: Accessible.Graphic
    Accessible.name: label + (String(picture) ? " was awesome" : "")

    Image {
        anchors.centerIn: parent
        width: cell.width
        height: cell.width * Viewport.pearlAspectRatio
        source: cell.picture
    }
}
