import QtQuick
import Solvane

ScreenForm {
    required property EditGoals screen

    active: screen.active
    title: "EditGoals"
}
