import QtQuick
import Solvane

// The base of all text. What the user or the server wrote is never read as markup. Only a text that may be longer
// than any room for it, such as a ritual's name, sets an elide mode: every other one must fit.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: 15
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
