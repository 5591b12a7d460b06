import QtQuick
import QtQuick.Controls.Basic
import Solvane

TextField {
    id: field

    implicitHeight: Theme.controlHeight
    implicitWidth: 200
    leftPadding: 12
    rightPadding: 12
    color: Theme.ink
    placeholderTextColor: Theme.inkMuted
    selectionColor: Theme.blue
    selectByMouse: true
    font.family: Theme.textFont
    font.pixelSize: 16

    background: FieldGround {
        focused: field.activeFocus
    }
}
