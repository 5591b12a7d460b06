import QtQuick
import QtQuick.Layouts
import Solvane

// A field of the sign-in form, under its caption.
ColumnLayout {
    id: group

    required property string name
    property alias caption: label.text
    property alias text: field.text
    property bool secret: false

    signal accepted

    Layout.fillWidth: true
    Layout.preferredWidth: 200
    spacing: 4

    Caption {
        id: label

        objectName: group.name + "Label"
    }

    LineField {
        id: field

        objectName: group.name
        Layout.fillWidth: true
        echoMode: group.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | (group.secret ? Qt.ImhSensitiveData : Qt.ImhEmailCharactersOnly)
        Accessible.name: label.text
        // A password field's name never reaches a screen reader.
        spokenDescription: group.secret ? label.text : ""
        onAccepted: group.accepted()
    }
}
