import QtQuick
import Solvane

ImageButtonSkin {
    picture: Theme.sizedImage("commitment", [40, 60])
    isToggle: true
    Accessible.name: "Daily Focus Mode"
}
