import QtQuick
import Solvane

ImageButtonSkin {
    objectName: "nextArrow"
    picture: Theme.image("nextarrow_" + (!enabled ? "normal" : down ? "down" : hovered || visualFocus ? "hover" : "normal"))
    pictureSize: 20
    activeShape: ImageButtonSkin.NoShape
    Accessible.name: "Next"
}
