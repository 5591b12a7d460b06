// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Solvane

// One help topic: a heading, its paragraphs and perhaps a picture.
TopicCard {
    id: block

    required property string heading
    required property list<string> paragraphs
    // The stem of the overview picture.
    property string picture

    spacing: 12

    Heading {
        Layout.fillWidth: true
        text: block.heading
        color: Theme.background
        font.pixelSize: 20
        wrapMode: Text.Wrap
    }

    Repeater {
        model: block.paragraphs.length

        Paragraph {
            required property int index

            Layout.fillWidth: true
            text: block.paragraphs[index]
        }
    }

    Loader {
        active: block.current && block.picture !== ""
        visible: active
        Layout.fillWidth: true
        // The picture has no height until it has a width, and a layout gives no width to what has no height.
        Layout.minimumHeight: 1

        sourceComponent: FeaturePicture {
            objectName: "idimage" + block.key
            stem: block.picture
            Accessible.name: block.heading
        }
    }
}
