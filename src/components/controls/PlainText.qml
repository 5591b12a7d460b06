import QtQuick
import Solvane

// The base of all text. What the user or the server wrote is never read as markup.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: 15
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
