import QtQuick
import Solvane

// A quiet line of advice on the background.
Paragraph {
    color: Theme.lightMuted
    font.pixelSize: 12
    horizontalAlignment: Text.AlignHCenter
}
