import QtQuick
import Solvane

// A picture of one of the app's screens, in a frame. It is at most `size` wide and high, and shrinks to fit.
Item {
    id: frame

    required property string stem
    property int smallSize: 0
    property int largeSize: 0
    readonly property int size: Viewport.featureSize(smallSize, largeSize)
    readonly property alias source: picture.source
    readonly property real aspect: picture.implicitWidth > 0 ? picture.implicitHeight / picture.implicitWidth : 1

    implicitHeight: picture.height + 4
    Accessible.role: Accessible.Graphic

    Rectangle {
        anchors.fill: picture
        anchors.margins: -2
        radius: 3
        color: Theme.lightMuted
    }
    Image {
        id: picture

        anchors.centerIn: parent
        width: Math.round(Math.min(frame.width - 4, frame.size, frame.size / frame.aspect))
        height: Math.round(width * frame.aspect)
        source: Viewport.featurePicture(frame.stem, frame.smallSize, frame.largeSize)
        mipmap: true
    }
}
