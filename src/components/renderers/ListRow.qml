import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// One row of a list on a card: an icon, a label over a second line, and an arrow.
T.ItemDelegate {
    id: row

    property string message
    property int messageLines: 1
    property url iconSource
    property url decorator: Theme.image("rightarrow" + Viewport.densityClass)
    // The first and the last row round the corners of the list.
    property bool first: false
    property bool last: false

    implicitHeight: Math.max(52, implicitContentHeight + 20)
    horizontalPadding: Theme.gap
    Accessible.name: text
    Accessible.description: message

    // A reader lists no Press for a list item of its own.
    Accessible.onPressAction: if (row.enabled) row.clicked()

    background: Item {
        id: ground

        clip: row.first || row.last

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: row.first ? 0 : -radius
            anchors.bottomMargin: row.last ? 0 : -radius
            radius: ground.clip ? Theme.radius : 0
            color: row.down || row.visualFocus ? Theme.line : row.hovered ? Theme.field : Theme.card
        }
        Rectangle {
            visible: !row.last
            x: Theme.gap
            y: parent.height - 1
            width: parent.width - x
            height: 1
            color: Theme.line
        }
    }
    contentItem: RowLayout {
        spacing: 14

        Image {
            visible: String(row.iconSource) !== ""
            Layout.preferredWidth: 25
            Layout.preferredHeight: 25
            source: row.iconSource
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        Column {
            Layout.fillWidth: true

            PlainText {
                width: parent.width
                text: row.text
                font.pixelSize: 16
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 1
                // A ritual's or a category's name, as long as the user likes.
                elide: Text.ElideRight
            }
            PlainText {
                visible: text !== ""
                width: parent.width
                text: row.message
                color: Theme.inkMuted
                font.pixelSize: 13
                horizontalAlignment: Text.AlignLeft
                wrapMode: row.messageLines > 1 ? Text.Wrap : Text.NoWrap
                maximumLineCount: row.messageLines
                // A ritual's description, or what the server said of the account.
                elide: Text.ElideRight
            }
        }
        Image {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            source: row.decorator
            mipmap: true
        }
    }
}
