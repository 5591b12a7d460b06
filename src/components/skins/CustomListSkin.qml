import QtQuick

// The ground of a list, with an optional border. Children are inset by the border.
Rectangle {
    id: skin

    property bool borderVisible: false
    property color borderColor: "#000000"
    default property alias content: inside.data

    implicitWidth: 112
    border.width: borderVisible ? 1 : 0
    border.color: borderColor
    opacity: enabled ? 1 : 0.5

    data: Item {
        id: inside

        anchors.fill: parent
        anchors.margins: skin.border.width
    }
}
