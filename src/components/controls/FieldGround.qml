import QtQuick
import Solvane

// What a text field or a text area is drawn on.
Rectangle {
    required property bool focused

    radius: Theme.radius - 2
    color: focused ? Theme.card : Theme.field
    border.width: focused ? 2 : 1
    border.color: focused ? Theme.blue : Theme.line
}
