import QtQuick
import Solvane

// Covers the app while it loads.
Rectangle {
    id: splash

    readonly property int pixels: Math.min(width, height) * Screen.devicePixelRatio
    // The first rule that fits chooses the picture.
    readonly property var rules: [
        [Viewport.tabletMode && pixels >= 1000, 1200],
        [Viewport.tabletMode, 600],
        [Viewport.densityClass >= 320 && Viewport.portraitMode, 600],
        [Viewport.densityClass >= 240, 480],
        [pixels >= 480, 480],
        [true, 320]
    ]

    color: Theme.background

    MouseArea {
        anchors.fill: parent
    }
    Image {
        anchors.centerIn: parent
        width: Math.min(400, parent.width, parent.height)
        height: width
        source: splash.visible ? Theme.image("splash" + splash.rules.find(rule => rule[0])[1]) : ""
        cache: false
    }
}
