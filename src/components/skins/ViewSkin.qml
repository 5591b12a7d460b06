import QtQuick
import Solvane

// The ground of a screen: plain, or tiled in the iOS look.
Rectangle {
    color: Theme.background

    Image {
        anchors.fill: parent
        source: Viewport.iosLook ? "qrc:/assets/skins/ios/ViewBackground160.png" : ""
        fillMode: Image.Tile
    }
}
