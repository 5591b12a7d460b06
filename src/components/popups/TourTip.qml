pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Solvane

// Shows the open help tour, a page at a time. The screen beneath it stays usable.
PopUp {
    id: tip

    required property TourTips tips
    readonly property int tour: tips.openId
    readonly property int mostPages: 4
    readonly property int msgHeight: Viewport.tabletMode ? 540 : Viewport.height - 150
    // From 1.
    property int page: 1

    objectName: "idTourTip"
    spokenName: "Help tour"
    x: tips.x
    width: tips.width
    height: Math.min(Theme.controlHeight + msgHeight, Viewport.height - y)
    visible: tour !== 0
    modal: false
    closePolicy: Popup.NoAutoClose
    backgroundColor: "black"
    backgroundAlpha: 0.9
    onTourChanged: if (tour !== 0) page = 1

    background: null
    contentItem: TourTipSkin {
        host: tip
        // It closes as its close button does; the tour's state, not the pop-up's, says whether it shows.
        Keys.onEscapePressed: tip.tips.close()

        RowLayout {
            id: strip

            objectName: "idButtons"
            x: Theme.smallGap
            width: parent.width - x
            height: Theme.controlHeight
            spacing: 0

            Repeater {
                model: Math.min(tip.tips.titles.length, tip.mostPages)

                LinkButtonSkin {
                    required property int index
                    readonly property string title: tip.tips.titles[index] ?? ""

                    objectName: "idButton" + (index + 1)
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    implicitHeight: 30
                    horizontalPadding: 6
                    shrinksToFit: true
                    text: index === 0 ? " " + title + " " : title
                    checked: tip.page === index + 1
                    onClicked: tip.page = index + 1
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ImageButtonSkin {
                objectName: "idClose"
                picture: Theme.sizedImage("close", [40, 60])
                pictureSize: 16
                Accessible.name: "Close"
                onClicked: tip.tips.close()
            }
        }
        ScrollArea {
            id: scroller

            objectName: "idTextArea"
            anchors.fill: parent
            anchors.topMargin: strip.height
            contentHeight: message.height

            Paragraph {
                id: message

                objectName: "idMessage"
                width: scroller.width
                padding: Theme.gap
                topPadding: 12
                text: tip.tips.messages[tip.page - 1] ?? ""
                color: Theme.light
                font.pixelSize: Viewport.tabletMode ? 18 : 16
                onTextChanged: scroller.contentY = 0
            }
        }
    }
}
