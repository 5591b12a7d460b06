import QtQuick
import QtQuick.Templates as T
import Solvane

// One of several choices. Like a tick box, it only asks: bind `checked`, and change its source in `onClicked`.
T.RadioButton {
    id: choice

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    implicitWidth: implicitContentWidth + leftPadding
    leftPadding: 36
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.5
    autoExclusive: false
    Accessible.name: text
    checkable: false
    onCheckableChanged: checkable = false

    // Qt's buttons do nothing on a screen reader's Press, nor on its Toggle, unless told.
    function accessiblePressAction() {
        if (choice.enabled)
            choice.clicked();
    }
    function accessibleToggleAction() {
        choice.accessiblePressAction();
    }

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
    contentItem: Paragraph {
        text: choice.text
        verticalAlignment: Text.AlignVCenter
    }
}
