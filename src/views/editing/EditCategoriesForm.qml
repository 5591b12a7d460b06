import QtQuick
import Solvane

ScreenForm {
    required property EditCategories screen

    active: screen.active
    title: "EditCategories"
}
