// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Solvane

// Shows the app's own alerts, one after the other, over whatever screen is active.
Loader {
    id: loader

    required property Alerts alerts

    active: alerts.showing

    sourceComponent: PanelPopUp {
        objectName: "idModelAlert"
        visible: true
        z: 2
        title: loader.alerts.title
        // Escape answers this alert, and the next one takes its place.
        onClosed: {
            loader.alerts.answer(false);
            if (loader.alerts.showing)
                open();
        }
        buttons: [
            PushButton {
                objectName: "idAlertSecond"
                visible: text !== ""
                kind: PushButton.Tinted
                text: loader.alerts.secondLabel
                onClicked: loader.alerts.answer(true)
            },
            PushButton {
                objectName: "idAlertOK"
                kind: PushButton.Primary
                text: "OK"
                onClicked: loader.alerts.answer(false)
            }
        ]

        Paragraph {
            objectName: "idAlertText"
            Layout.fillWidth: true
            text: loader.alerts.text
            color: Theme.light
        }
    }
}
