import QtQuick
import QtQuick.Layouts
import Solvane

// One pearl style: its gold picture beside its name.
Item {
    id: row

    required property var pearl

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, 250)
        spacing: Theme.gap

        Image {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            source: row.pearl.picture
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        PlainText {
            Layout.fillWidth: true
            text: row.pearl.name
            font.pixelSize: 16
        }
    }
}
