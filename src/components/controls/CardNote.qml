import QtQuick
import QtQuick.Layouts
import Solvane

// Explains a control on a card.
Paragraph {
    Layout.fillWidth: true
    color: Theme.inkMuted
    font.pixelSize: 13
}
