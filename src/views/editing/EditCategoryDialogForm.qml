import QtQuick
import Solvane

ScreenForm {
    required property EditCategoryDialog screen

    active: screen.active
    title: "EditCategoryDialog"
}
