import QtQuick
import Solvane

ScreenForm {
    required property SignUp screen

    active: screen.active
    title: "SignUp"
}
