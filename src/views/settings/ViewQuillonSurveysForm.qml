import QtQuick
import Solvane

ScreenForm {
    required property ViewQuillonSurveys screen

    active: screen.active
    title: "ViewQuillonSurveys"
}
