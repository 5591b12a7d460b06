import QtQuick
import Solvane

// The chrome of a tour tip, which slides into place as its host fades in. Children go over its ground.
Item {
    id: skin

    required property PopUp host

    opacity: enabled ? 1 : 0.5
    transform: Translate {
        x: (1 - skin.host.opacity) * Theme.largeGap
    }

    Rectangle {
        anchors.fill: parent
        visible: skin.host.backgroundColor !== undefined
        color: skin.host.backgroundColor ?? "transparent"
        opacity: skin.host.backgroundAlpha
    }
}
