import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Solvane

// The base of all pop-ups: modal, centred on the window, and closed by Back or Escape.
Popup {
    id: popup

    // Unset, the pop-up has no ground of its own.
    property var backgroundColor
    property real backgroundAlpha: 1
    // The form that the pop-up belongs to. It closes when that is left.
    property ScreenForm owner
    readonly property bool abandoned: owner !== null && !owner.active

    parent: T.Overlay.overlay
    x: Math.round((Viewport.width - width) / 2)
    y: Math.round((Viewport.height - height) / 2)
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onAbandonedChanged: if (abandoned) close()

    background: ProgressPopUpSkin {
        fill: popup.backgroundColor
        fillAlpha: popup.backgroundAlpha
    }
    T.Overlay.modal: Rectangle {
        color: "#B00D1233"

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.fadeTime
            }
        }
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.fadeTime
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: Theme.fadeTime
        }
    }
}
