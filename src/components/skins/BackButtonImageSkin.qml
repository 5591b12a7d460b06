import QtQuick
import Solvane

// The home button of an action bar.
ImageButtonSkin {
    objectName: "idHome"
    picture: Theme.sizedImage("home", [40, 60])
    Accessible.name: "Home"
}
