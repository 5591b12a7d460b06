import QtQuick
import QtQuick.Templates as T
import Solvane

// The check box of one weekday. It only asks: bind `checked`, and change its source in `onClicked`.
T.CheckBox {
    id: box

    required property string day
    property bool firm: false

    objectName: "id" + day
    implicitWidth: 32
    implicitHeight: Theme.controlHeight
    Accessible.name: day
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
