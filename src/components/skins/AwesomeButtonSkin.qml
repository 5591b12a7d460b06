import QtQuick
import QtQuick.Controls.Basic
import Solvane

AbstractButton {
    id: button

    property int cornerRadius: 2

    implicitWidth: Math.max(21, implicitContentWidth)
    implicitHeight: Math.max(21, implicitContentHeight)
    opacity: enabled ? 1 : 0.5
    Accessible.name: text

    // Qt's buttons do nothing on a screen reader's Press unless told.
    function accessiblePressAction() {
        if (button.enabled)
            button.clicked();
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: Math.max(0, button.cornerRadius - 2)
            color: Theme.gold
            opacity: button.down ? 0.5 : button.hovered ? 0.7 : 1
        }
        FocusMark {
            anchors.fill: parent
            visible: button.visualFocus
            radius: button.cornerRadius
        }
    }
    contentItem: Heading {
        text: button.text
        font.pixelSize: 17
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
