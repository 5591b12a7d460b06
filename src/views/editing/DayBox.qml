import QtQuick
import QtQuick.Controls.Basic
import Solvane

// The check box of one weekday. It only asks: bind `checked`, and change its source in `onClicked`.
AbstractButton {
    id: box

    required property string day
    property bool firm: false

    objectName: "id" + day
    implicitWidth: 32
    implicitHeight: Theme.controlHeight
    Accessible.role: Accessible.CheckBox
    Accessible.name: day
    onCheckableChanged: checkable = false

    background: Rectangle {
        radius: Theme.radius - 2
        color: box.checked ? (box.firm ? Theme.danger : Theme.gold) : box.down ? Theme.line : Theme.field
        border.width: box.visualFocus ? 2 : box.checked ? 0 : 1
        border.color: box.visualFocus ? Theme.blue : Theme.line
    }
    contentItem: PlainText {
        text: box.day.slice(0, 3)
        color: !box.checked ? Theme.inkMuted : box.firm ? Theme.light : Theme.ink
        font.pixelSize: Viewport.tabletMode ? 14 : 12
        font.bold: box.checked
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
