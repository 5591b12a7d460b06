import QtQuick
import Solvane

// A pop-up, by default as large as the window, with a titled panel in its middle. Children go into the panel's
// column, which scrolls when it has to; `buttons` stand below it.
PopUp {
    id: popup

    property alias title: panel.title
    property alias panelName: panel.objectName
    property real panelWidth: Math.min(width, 400, Viewport.width - 20)
    // A pop-up whose size its screen sets shows a panel of that size, however short its text.
    property bool panelFills: false
    default property alias content: panel.content
    property alias buttons: panel.buttons

    spokenName: title !== "" ? title : "Message"
    width: Viewport.width
    height: Viewport.height

    contentItem: Item {
        PanelSkin {
            id: panel

            objectName: "idPanel"
            anchors.centerIn: parent
            width: popup.panelFills ? popup.width : popup.panelWidth
            height: popup.panelFills ? popup.height : Math.min(implicitHeight, popup.height, Viewport.height - 20)
        }
    }
}
