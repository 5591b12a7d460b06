import QtQuick
import Solvane

ScreenForm {
    required property EditSettingsDetails screen

    active: screen.active
    title: "EditSettingsDetails"
}
