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

    // Made when the first tour is opened.
    Loader {
        active: Viewport.tourTips.titles.length > 0
        sourceComponent: TourTip {
            y: Theme.barHeight
            tips: Viewport.tourTips
        }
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
