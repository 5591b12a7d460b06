import QtQuick
import QtQuick.Layouts
import Solvane

// The name of a dialog's record, under its caption.
ColumnLayout {
    id: field

    required property DialogScreen dialog
    property alias placeholderText: input.placeholderText
    property real maximumWidth: Infinity

    spacing: 6

    Caption {
        Layout.fillWidth: true
        text: "Name"
    }
    LineField {
        id: input

        objectName: "idName"
        Layout.fillWidth: true
        Layout.maximumWidth: field.maximumWidth
        text: field.dialog.name
        Accessible.name: "Name"
        onTextEdited: field.dialog.name = text
    }
}
