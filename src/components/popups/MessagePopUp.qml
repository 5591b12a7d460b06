import QtQuick
import QtQuick.Layouts
import Solvane

// One text and a button that closes it.
PanelPopUp {
    id: popup

    property alias text: message.text

    function show(newText: string) {
        text = newText;
        open();
    }

    objectName: "alert"
    buttons: PushButton {
        objectName: "idAlertCloseButton"
        kind: PushButton.Primary
        text: "OK"
        onClicked: popup.close()
    }

    Paragraph {
        id: message

        objectName: "idAlertMessage"
        Layout.fillWidth: true
        color: Theme.light
    }
}
