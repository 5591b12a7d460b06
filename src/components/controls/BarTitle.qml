import QtQuick
import Solvane

// The title in an action bar, with an optional second line.
Item {
    id: title

    property alias text: first.text
    property alias subtitle: second.text
    // Only a name that the user gave may be cut short.
    property bool nameElides: false

    // Not the column's, which has none until it has a width; and a layout gives no width to what has no height.
    implicitHeight: first.implicitHeight + (subtitle === "" ? 0 : second.implicitHeight)

    Column {
        width: title.width

        Heading {
            id: first

            width: parent.width
            color: Theme.light
            font.pixelSize: second.visible ? 18 : 20
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            elide: title.nameElides ? Text.ElideRight : Text.ElideNone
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
