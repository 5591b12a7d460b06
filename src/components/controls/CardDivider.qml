import QtQuick
import QtQuick.Layouts
import Solvane

// A line between two parts of a card.
Rectangle {
    Layout.fillWidth: true
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    implicitHeight: 1
    color: Theme.line
}
