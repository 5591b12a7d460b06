import QtQuick
import Solvane

ScreenForm {
    required property SignIn screen

    active: screen.active
    title: "SignIn"
}
