import QtQuick
import QtQuick.Controls.Basic
import Solvane

// Scrolls up and down, and only while there is more than fits, so that other drags reach the screen. Where drags are
// wanted for swipes, the wheel and a scroll bar still scroll it.
Flickable {
    id: area

    property bool dragScrolls: true
    readonly property bool overflows: contentHeight > height
    readonly property bool barPressed: bar.pressed

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: dragScrolls && overflows

    ScrollIndicator.vertical: ScrollIndicator {
        visible: area.interactive
        palette.mid: Theme.lightMuted
    }
    ScrollBar.vertical: ScrollBar {
        id: bar

        objectName: "idScrollBar"
        visible: !area.dragScrolls && area.overflows
        palette.mid: Theme.lightMuted
        palette.dark: Theme.light
    }

    WheelHandler {
        enabled: !area.interactive && area.overflows
        target: null
        onWheel: event => {
            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 3;
            area.contentY = Math.max(0, Math.min(area.contentHeight - area.height, area.contentY - step));
        }
    }
}
