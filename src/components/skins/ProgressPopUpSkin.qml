import QtQuick
import Solvane

// The ground of a pop-up: nothing while it has no colour.
Item {
    id: skin

    property var fill
    property real fillAlpha: 1

    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        visible: skin.fill !== undefined
        radius: Theme.radius
        color: skin.fill ?? "transparent"
        opacity: skin.fillAlpha
    }
}
