import QtQuick
import QtQuick.Layouts
import Solvane

Card {
    objectName: "idNoRituals"

    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        source: Theme.image("appicon_256")
        mipmap: true
    }
    Heading {
        Layout.alignment: Qt.AlignHCenter
        text: "No rituals yet"
    }
    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "A ritual is something that you want to do regularly. Tap the gear at the top, then the plus, to add your first."
    }
}
