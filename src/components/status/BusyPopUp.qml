import QtQuick
import Solvane

// A small sign in the corner that the app is working.
PopUp {
    x: Viewport.width - width - 10
    y: Viewport.height - height - 10
    width: 25
    height: 25
    modal: false
    focus: false
    backgroundColor: "black"
    backgroundAlpha: 0

    contentItem: Spinner {}
}
