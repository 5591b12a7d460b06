import QtQuick
import Solvane

ImageButtonSkin {
    picture: "qrc:/assets/evimages/Cloud Upload_" + (Viewport.densityClass > 160 ? 64 : 32) + ".png"
    pictureSize: 24
    upShape: ImageButtonSkin.RectangleShape
    dimsWhenDisabled: false
    Accessible.name: "Publish to Evernote"
}
