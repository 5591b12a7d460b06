import QtQuick
import QtQuick.Layouts
import Solvane

// One of a ritual's texts under its caption; nothing when the text is empty.
Column {
    id: fact

    property alias caption: caption.text
    property alias text: value.text
    property alias textName: value.objectName

    visible: text !== ""
    Layout.fillWidth: true
    spacing: 2

    Caption {
        id: caption
    }
    Paragraph {
        id: value

        width: fact.width
        font.pixelSize: Viewport.tabletMode ? 17 : 15
    }
}
