import QtQuick
import QtQuick.Layouts
import Solvane

// A free text under its caption. It only asks: bind `text`, and change its source in `onEdited`.
ColumnLayout {
    id: field

    required property string caption
    required property string areaName
    required property string doneName
    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property int areaHeight: 88
    // Children stand at the end of the caption's line.
    default property alias extras: extras.data

    signal edited(string text)

    spacing: 2

    data: [
        RowLayout {
            Layout.preferredHeight: 36
            Layout.fillHeight: false

            Caption {
                Layout.fillWidth: true
                text: field.caption
            }
            // Taking the focus is all that it has to do: that puts the keyboard away.
            LinkButtonSkin {
                objectName: field.doneName
                visible: area.activeFocus
                focusPolicy: Qt.StrongFocus
                color: Theme.blue
                text: "Done"
            }
            Row {
                id: extras

                visible: children.length > 0
                Layout.rightMargin: -5
            }
        },
        MyTextAreaSkin {
            id: area

            objectName: field.areaName
            Layout.fillWidth: true
            Layout.preferredHeight: field.areaHeight
            Accessible.name: field.caption
            // The area tidies line breaks as it loads a text, which is no edit.
            onTextChanged: if (activeFocus) field.edited(text)
        }
    ]
}
