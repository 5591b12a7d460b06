import QtQuick
import Solvane

ImageButtonSkin {
    picture: Theme.sizedImage("settings", [28, 52])
    Accessible.name: "Rituals and settings"
}
