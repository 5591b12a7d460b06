import QtQuick
import Solvane

PlainText {
    font.family: Theme.titleFont
    font.pixelSize: 18
    font.bold: true
    Accessible.role: Accessible.Heading
}
