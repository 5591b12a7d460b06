import QtQuick
import Solvane

// Names a field or a group on a card.
PlainText {
    color: Theme.inkMuted
    font.pixelSize: 13
    font.bold: true
}
