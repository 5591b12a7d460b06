import QtQuick
import QtQuick.Controls.Basic
import Solvane

TextField {
    id: field

    // What a screen reader hears of the field besides its name.
    property string spokenDescription: placeholderText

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
    // Qt puts the placeholder back as the description when a screen reader comes, so the field's own is kept.
    Accessible.description: spokenDescription
    Accessible.onDescriptionChanged: if (Accessible.description !== spokenDescription)
        Accessible.description = spokenDescription

    background: FieldGround {
        focused: field.activeFocus
    }
}
