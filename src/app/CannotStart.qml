import QtQuick
import QtQuick.Controls.Basic
import Solvane

// Says why the app cannot run. Closing it ends the program.
ApplicationWindow {
    id: root

    required property string reason

    title: "Solvane"
    color: Theme.background
    width: 440
    height: content.implicitHeight + 2 * Theme.largeGap
    visible: true

    Column {
        id: content

        x: Theme.largeGap
        y: Theme.largeGap
        width: parent.width - 2 * x
        spacing: Theme.gap

        Heading {
            text: "Solvane cannot start"
            color: Theme.light
        }
        Paragraph {
            width: parent.width
            text: root.reason + "\n\nThe file has been left as it is."
            color: Theme.light
        }
        PushButton {
            objectName: "idClose"
            anchors.right: parent.right
            text: "Close"
            kind: PushButton.Primary
            onClicked: root.close()
        }
    }
}
