import QtQuick
import Solvane

ScreenForm {
    required property OAuthViewEvernote screen

    active: screen.active
    title: "OAuthViewEvernote"
}
