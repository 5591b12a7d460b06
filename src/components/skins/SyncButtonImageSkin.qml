import QtQuick
import Solvane

ImageButtonSkin {
    id: button

    implicitWidth: 72
    picture: Theme.sizedImage("update", [40, 60])
    pictureSize: 18
    rightPadding: 32
    upShape: ImageButtonSkin.EllipseShape
    activeShape: ImageButtonSkin.EllipseShape
    Accessible.name: label.text

    PlainText {
        id: label

        objectName: "idSyncLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: 31
        text: "Sync"
        color: Theme.light
        font.pixelSize: 13
        font.bold: true
    }
}
