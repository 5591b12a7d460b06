import QtQuick
import Solvane

// The button of an action bar that leads one screen back.
ImageButtonSkin {
    objectName: "idBack"
    picture: Theme.sizedImage("back", [40, 60])
    Accessible.name: "Back"
}
