import QtQuick
import Solvane

// The sync status strip: a spinner beside a status text over a progress bar.
Item {
    id: component

    required property SyncStrip strip

    implicitHeight: 30

    Spinner {
        id: busy

        objectName: "idSyncBusy"
        anchors.verticalCenter: parent.verticalCenter
        visible: component.strip.busy
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: busy.width + 5
        width: component.width - x - 6
        spacing: 2
        visible: component.strip.textVisible

        PlainText {
            objectName: "idSyncInfo"
            width: parent.width
            text: component.strip.text
            color: Theme.light
            font.pixelSize: 11
        }
        Rectangle {
            objectName: "idSyncProgress"
            width: parent.width
            height: 3
            color: Theme.tint
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Sync progress"

            Rectangle {
                width: parent.width * component.strip.progress / 100
                height: parent.height
                color: Theme.gold
            }
        }
    }
}
