import QtQuick
import QtQuick.Controls.Basic
import Solvane

// Scrolls up and down, and only while there is more than fits, so that other drags reach the screen.
Flickable {
    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    ScrollIndicator.vertical: ScrollIndicator {
        palette.mid: Theme.lightMuted
    }
}
