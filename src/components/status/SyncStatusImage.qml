import QtQuick
import Solvane

// One of the seven status pictures, or nothing for any other mode.
Item {
    id: icon

    property real statusMode: -1
    readonly property var pictures: ["greenIcon", "yellowIcon", "redIcon", "greenCCIcon", "yellowCCIcon", "redCCIcon", "redSlashIcon"]
    readonly property string picture: pictures[statusMode - 1] ?? ""

    implicitWidth: 22
    implicitHeight: 18
    Accessible.role: Accessible.Graphic

    Image {
        width: icon.height
        height: icon.height
        source: icon.picture ? Theme.image("status/" + icon.picture) : ""
        mipmap: true
    }
}
