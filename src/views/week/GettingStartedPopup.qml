import QtQuick
import QtQuick.Layouts
import Solvane

// Greets a user who has no rituals yet.
PopUp {
    id: popup

    objectName: "idGettingStarted"
    spokenName: "Welcome to Solvane"
    width: Viewport.width - 20
    height: Math.min(750, Viewport.height - 30)
    padding: Theme.gap
    backgroundColor: "black"
    backgroundAlpha: 0.8

    contentItem: ColumnLayout {
        spacing: Theme.gap

        Heading {
            objectName: "idTitle"
            Layout.alignment: Qt.AlignHCenter
            text: "Welcome to Solvane"
            color: Theme.light
            font.pixelSize: 22
        }
        FeatureList {
            objectName: "idFeatures"
            Layout.fillWidth: true
            Layout.fillHeight: true
            features: [
                {
                    name: "Add your rituals",
                    message: "Tap the gear, then the plus. Name a habit and choose its days.",
                    image: "svoverview1"
                },
                {
                    name: "Collect pearls",
                    message: "Tap a day once for gold when it is done, twice for a blue rest day.",
                    image: "svoverview2"
                },
                {
                    name: "Look back",
                    message: "Tap a ritual's name to see how its month went.",
                    image: "svoverview3"
                }
            ]
        }
        PushButton {
            objectName: "idOK"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            kind: PushButton.Primary
            text: "OK"
            onClicked: popup.close()
        }
    }
}
