import QtQuick
import Solvane

// For cards.
ImageButtonSkin {
    picture: Theme.sizedImage("info", [20, 30, 40])
    pictureSize: 16
    shapeColor: Theme.blue
    solid: true
    upShape: ImageButtonSkin.EllipseShape
    dimsWhenDisabled: false
    Accessible.name: "More information"
}
