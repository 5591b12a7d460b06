import QtQuick
import Solvane

ScreenForm {
    required property HelpTab screen

    active: screen.active
    title: "HelpTab"
}
