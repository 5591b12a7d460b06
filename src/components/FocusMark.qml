import QtQuick
import Solvane

// The ring around the item that has the keyboard: dark and light together, so that it shows on every ground and over
// every pearl. It takes the place of its parent.
Rectangle {
    anchors.fill: parent
    z: 10
    color: "transparent"
    border.width: 3
    border.color: Theme.blue

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        color: "transparent"
        border.width: 1
        border.color: Theme.light
    }
}
