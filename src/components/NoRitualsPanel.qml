import QtQuick
import QtQuick.Layouts
import Solvane

// Stands at the top of a screen that has no ritual to show.
Card {
    id: panel

    // How to add one from here.
    required property string advice

    objectName: "idNoRituals"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.gap
    width: Math.min(420, parent.width - 2 * Theme.gap)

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
        text: "A ritual is something that you want to do regularly. " + panel.advice
    }
}
