import QtQuick
import Solvane

ImageButtonSkin {
    picture: Theme.sizedImage("add", [28, 45])
    Accessible.name: "Add"
}
