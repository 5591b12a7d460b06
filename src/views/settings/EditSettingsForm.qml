import QtQuick
import Solvane

ScreenForm {
    required property EditSettings screen

    active: screen.active
    title: "EditSettings"
}
