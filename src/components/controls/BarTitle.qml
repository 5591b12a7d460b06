import QtQuick
import Solvane

// The title in an action bar, with an optional second line.
Item {
    id: title

    property alias text: first.text
    property alias subtitle: second.text

    implicitHeight: lines.implicitHeight

    Column {
        id: lines

        width: title.width

        Heading {
            id: first

            width: parent.width
            color: Theme.light
            font.pixelSize: second.visible ? 18 : 20
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
        }
        PlainText {
            id: second

            visible: text !== ""
            width: parent.width
            color: Theme.lightMuted
            font.pixelSize: 11
        }
    }
}
