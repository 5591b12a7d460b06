import QtQuick
import QtQuick.Layouts
import Solvane

// The layout that the ritual dialog and the category dialog share. `cards` scroll, with the delete buttons below them.
ScreenForm {
    id: form

    required property DialogScreen dialog
    property alias cards: cards.data
    property alias maximumWidth: page.maximumWidth
    property alias deleteText: deleteButtons.text
    property alias deleteWarning: deleteButtons.warning
    readonly property int itemGap: Viewport.tabletMode ? 20 : 5

    signal aboutToSave

    active: dialog.active

    navigationContent: HelpButtonImageSkin {
        objectName: "idHelp"
        onClicked: form.dialog.toggleHelp()
    }
    actionContent: Row {
        spacing: Theme.smallGap
        rightPadding: Theme.smallGap

        PushButton {
            objectName: "cancelButton"
            width: Viewport.width < 400 ? 68 : 96
            height: 36
            horizontalPadding: 0
            kind: PushButton.Tinted
            text: "Cancel"
            onClicked: form.dialog.pop()
        }
        PushButton {
            objectName: "idSave"
            width: Viewport.width < 400 ? 68 : 96
            height: 36
            horizontalPadding: 0
            kind: PushButton.Primary
            text: "Save"
            onClicked: {
                form.aboutToSave();
                form.dialog.save();
            }
        }
    }

    ScrollPage {
        id: page

        anchors.fill: parent
        padding: Viewport.tabletMode ? 50 : 12
        spacing: Math.max(12, form.itemGap)

        ColumnLayout {
            id: cards

            spacing: form.itemGap
        }
        DeleteButtons {
            id: deleteButtons

            visible: !form.dialog.adding
            Layout.fillWidth: true
            deletion: form.dialog.deletion
        }
    }

    MessagePopUp {
        id: message

        title: "Cannot Save"
        owner: form
    }

    Connections {
        target: form.dialog

        function onRefused(text: string) {
            message.show(text);
        }
    }
}
