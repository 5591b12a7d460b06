import QtQuick
import Solvane

ImageButtonSkin {
    objectName: "backArrow"
    picture: Theme.image("backarrow_" + (!enabled ? "normal" : down ? "down" : hovered || visualFocus ? "hover" : "normal"))
    pictureSize: 20
    activeShape: ImageButtonSkin.NoShape
    Accessible.name: "Previous"
}
