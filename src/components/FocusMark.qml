import QtQuick
import Solvane

// The ring around what has the keyboard: dark and light together, so that it shows on every ground, over every pearl
// and on the bars alike.
Rectangle {
    z: 10
    color: "transparent"
    border.width: 3
    border.color: Theme.blue

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Math.max(0, parent.radius - 3)
        color: "transparent"
        border.width: 1
        border.color: Theme.light
    }
}
