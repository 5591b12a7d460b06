import QtQuick
import QtQuick.Layouts
import Solvane

// A titled panel for light text, in the Android look or the iOS look. Children go into its column layout.
Item {
    id: panel

    property alias title: titleDisplay.text
    default property alias content: contentGroup.data
    property alias buttons: buttonRow.data
    property bool iosLook: Viewport.iosLook
    readonly property int padding: 20
    readonly property int borderWeight: 2
    // The height of a line of the title, which the bar and the content's place follow.
    readonly property int titleHeight: Math.ceil(titleMetrics.height)
    // Also without a title, so that every panel's content starts at the same height.
    readonly property int contentTop: 2 * padding + titleHeight
    readonly property int buttonsHeight: buttonRow.children.length > 0 ? buttonRow.implicitHeight + Theme.gap : 0

    implicitHeight: contentTop + scroller.contentHeight + buttonsHeight + padding
    opacity: enabled ? 1 : 0.5

    data: [
        Rectangle {
            visible: !panel.iosLook
            anchors.fill: parent
            color: Theme.background
            border.width: panel.borderWeight
            border.color: Theme.lightMuted

            Rectangle {
                visible: panel.title !== ""
                x: panel.borderWeight
                y: panel.borderWeight
                width: parent.width - 2 * x
                height: 3 * panel.titleHeight
                color: "#000000"
            }
        },
        BorderImage {
            anchors.fill: parent
            source: panel.iosLook ? "qrc:/assets/skins/ios/PanelChrome160.png" : ""
            border {
                left: 24
                top: 24
                right: 24
                bottom: 24
            }
        },
        FontMetrics {
            id: titleMetrics

            font: titleDisplay.font
        },
        Heading {
            id: titleDisplay

            objectName: "titleDisplay"
            x: panel.iosLook ? panel.padding : panel.borderWeight + panel.titleHeight / 2
            y: panel.iosLook ? panel.padding : panel.borderWeight + panel.titleHeight
            width: panel.width - 2 * x
            height: panel.titleHeight
            leftPadding: panel.padding - x
            color: Theme.light
            font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            horizontalAlignment: panel.iosLook ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        },
        ScrollArea {
            id: scroller

            x: panel.padding
            y: panel.contentTop
            width: panel.width - 2 * x
            height: panel.height - y - panel.buttonsHeight - panel.padding
            contentHeight: contentGroup.y + contentGroup.implicitHeight

            ColumnLayout {
                id: contentGroup

                y: panel.iosLook || panel.title === "" ? 0 : Theme.gap
                width: scroller.width
                spacing: 12
            }
        },
        Row {
            id: buttonRow

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: panel.padding
            spacing: Theme.smallGap
        }
    ]
}
