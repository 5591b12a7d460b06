import QtQuick
import Solvane

ScreenForm {
    required property EditGoalDialog screen

    active: screen.active
    title: "EditGoalDialog"
}
