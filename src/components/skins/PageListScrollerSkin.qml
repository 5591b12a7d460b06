import QtQuick
import Solvane

// The focus highlight of a paged list, which follows the list's whole area and not its pages.
Rectangle {
    property bool capturing: false

    anchors.fill: parent
    visible: capturing
    color: "transparent"
    border.width: 2
    border.color: Theme.blue
}
