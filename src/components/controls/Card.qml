import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Solvane

// A white sheet whose children stand in a column layout.
Control {
    id: card

    default property alias content: column.data

    padding: Theme.gap
    spacing: Theme.smallGap

    background: Rectangle {
        color: Theme.card
        radius: Theme.radius
    }
    contentItem: ColumnLayout {
        id: column

        spacing: card.spacing
    }
}
