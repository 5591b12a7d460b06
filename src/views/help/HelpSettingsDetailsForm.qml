import QtQuick
import Solvane

ScreenForm {
    required property HelpSettingsDetails screen

    active: screen.active
    title: "HelpSettingsDetails"
}
