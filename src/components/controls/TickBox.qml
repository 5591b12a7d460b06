import QtQuick
import QtQuick.Templates as T
import Solvane

// A check box that only asks: bind `checked`, and change its source in `onClicked`.
T.CheckBox {
    id: box

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    implicitWidth: implicitContentWidth + leftPadding
    leftPadding: 36
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.5
    Accessible.name: text
    // A reader hears a check box only in a button that can be checked; a tap leaves `checked` to its source.
    nextCheckState: () => box.checkState

    // Qt's buttons do nothing on a screen reader's Press, nor on its Toggle, unless told.
    function accessiblePressAction() {
        if (box.enabled)
            box.clicked();
    }
    function accessibleToggleAction() {
        box.accessiblePressAction();
    }

    indicator: Rectangle {
        y: (box.height - height) / 2
        width: 24
        height: 24
        radius: 6
        color: box.checked ? Theme.blue : box.down ? Theme.line : Theme.field
        border.width: box.checked && !box.visualFocus ? 0 : 2
        border.color: box.visualFocus ? Theme.gold : Theme.inkMuted

        Image {
            anchors.fill: parent
            anchors.margins: 4
            visible: box.checked
            source: Theme.sizedImage("check", [40, 60])
            mipmap: true
        }
    }
    contentItem: Paragraph {
        text: box.text
        verticalAlignment: Text.AlignVCenter
    }
}
