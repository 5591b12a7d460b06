import QtQuick
import QtQuick.Controls.Basic
import Solvane

// A check box that only asks: bind `checked`, and change its source in `onClicked`.
AbstractButton {
    id: box

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    implicitWidth: implicitContentWidth + leftPadding
    leftPadding: 36
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    // A button that is given `checked` would otherwise begin to toggle itself.
    onCheckableChanged: checkable = false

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
