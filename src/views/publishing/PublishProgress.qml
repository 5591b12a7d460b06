import QtQuick
import QtQuick.Layouts
import Solvane

PanelPopUp {
    id: popup

    required property PublishLog log

    objectName: "idAlert"
    panelName: "idPopUpPanel"
    title: log.title
    visible: log.open
    onAboutToHide: log.close()
    buttons: PushButton {
        objectName: "idAlertCloseButton"
        kind: text === "OK" ? PushButton.Primary : PushButton.Tinted
        text: popup.log.closeLabel
        onClicked: popup.log.close()
    }

    RowLayout {
        spacing: 12

        EvernoteLogo {
            size: 40
        }
        Paragraph {
            objectName: "idAlertMessage"
            Layout.fillWidth: true
            color: Theme.light
            font.bold: true
            text: popup.log.headline
        }
    }
    Rectangle {
        Layout.fillWidth: true
        // On a low screen the log gives way, so that its last line stays in sight.
        Layout.preferredHeight: Math.min(popup.log.height, Viewport.height - (popup.title === "" ? 180 : 230))
        radius: Theme.radius
        color: Theme.bar

        ScrollArea {
            readonly property real end: Math.max(0, contentHeight - height)

            anchors.fill: parent
            anchors.margins: 10
            contentHeight: lines.height
            onEndChanged: contentY = end

            Paragraph {
                id: lines

                objectName: "idAlertMsgArea"
                width: parent.width
                color: Theme.lightMuted
                font.pixelSize: 13
                text: popup.log.text.trim()
            }
        }
    }
}
