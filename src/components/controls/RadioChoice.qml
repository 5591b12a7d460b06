import QtQuick
import Solvane

// One of several choices. Like a tick box, it only asks.
TickBox {
    id: choice

    Accessible.role: Accessible.RadioButton

    indicator: Rectangle {
        y: (choice.height - height) / 2
        width: 24
        height: 24
        radius: 12
        color: choice.down ? Theme.line : Theme.field
        border.width: 2
        border.color: choice.visualFocus ? Theme.gold : choice.checked ? Theme.blue : Theme.inkMuted

        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            visible: choice.checked
            radius: width / 2
            color: Theme.blue
        }
    }
}
