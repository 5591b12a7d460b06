pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// Feature cards as tiles, as many in a row as fit.
ScrollArea {
    id: list

    // Objects with a `name`, a `message`, an `image` stem and perhaps a `smallsize` and a `largesize`.
    property var features: []
    readonly property int columns: Math.max(1, Math.min(features.length, Math.floor(width / 270)))

    contentHeight: tiles.height

    Grid {
        id: tiles

        y: Math.max(0, Math.round((list.height - height) / 2))
        columns: list.columns
        spacing: Theme.gap

        Repeater {
            model: list.features

            FeaturesListRenderer {
                required property var modelData

                width: (list.width - (list.columns - 1) * tiles.spacing) / list.columns
                feature: modelData
            }
        }
    }
}
