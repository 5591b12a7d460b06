import QtQuick
import Solvane

ImageButtonSkin {
    picture: Theme.sizedImage("reorder", [32, 48])
    isToggle: true
    Accessible.name: "Reorder"
}
