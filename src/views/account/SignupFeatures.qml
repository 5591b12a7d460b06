import QtQuick
import QtQuick.Layouts
import Solvane

// What an account brings.
Rectangle {
    id: panel

    property bool portraitMode: false

    color: Theme.bar
    radius: Theme.radius

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: panel.portraitMode ? 12 : Theme.gap
        spacing: 12

        Heading {
            objectName: "idTitle"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: "Sign Up to access these great features:"
            color: Theme.light
            font.pixelSize: Viewport.tabletMode ? 20 : 15
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        FeatureList {
            objectName: "idFeatures"
            Layout.fillWidth: true
            Layout.fillHeight: true
            features: [
                {
                    name: "All your devices",
                    message: "Mark a ritual on your phone, and find its pearl on your tablet.",
                    image: "svoverview2",
                    smallsize: 250
                },
                {
                    name: "Daily email summaries",
                    message: "Get a report on your rituals in your inbox each day, if you like.",
                    image: "featureemail",
                    smallsize: 250
                }
            ]
        }
    }
}
