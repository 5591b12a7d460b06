import QtQuick
import Solvane

ScreenForm {
    required property ViewGoal screen

    active: screen.active
    title: "ViewGoal"
}
