import QtQuick
import QtQuick.Controls.Basic
import Solvane

ApplicationWindow {
    id: root

    required property TabbedNavigator navigator

    title: "Solvane"
    color: Theme.background
    minimumWidth: 320
    minimumHeight: 320

    ScreenHost {
        objectName: "idScreenHost"
        width: Viewport.width
        height: Viewport.height
        navigator: root.navigator
    }

    AlertPopUp {
        alerts: Viewport.alerts
    }

    // An open pop-up takes these keys first.
    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: root.navigator.popView()
    }
}
