import QtQuick
import Solvane

ImageButtonSkin {
    picture: Theme.sizedImage("help", [40, 60])
    pictureSize: 18
    upShape: ImageButtonSkin.EllipseShape
    dimsWhenDisabled: false
    Accessible.name: "Help"
}
