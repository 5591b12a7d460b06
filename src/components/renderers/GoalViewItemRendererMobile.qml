import QtQuick
import Solvane

// A category's header, or the button that opens a ritual's month.
MouseArea {
    id: row

    // Counted in the whole list, whose rows near the window are the only ones with items.
    required property int row
    required property string label
    required property bool heading
    required property int rowHeight

    objectName: (heading ? "idHeader:" : "idRitual:") + label
    width: Viewport.goalWidth
    height: rowHeight
    visible: rowHeight > 0
    enabled: !heading
    Accessible.role: heading ? Accessible.Heading : Accessible.Button
    Accessible.name: label

    // A handler of `Accessible.pressAction` would list Press twice.
    function accessiblePressAction() {
        if (row.enabled)
            row.clicked(null);
    }

    Rectangle {
        anchors.fill: parent
        color: row.heading ? "#000000" : "#D1D1D1"
    }
    Rectangle {
        visible: !row.heading
        width: parent.width - 1
        height: parent.height - 1
        color: row.containsPress ? Theme.line : Theme.field
    }
    PlainText {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        text: row.label
        color: row.heading ? Theme.light : Theme.ink
        font.family: row.heading ? Theme.titleFont : Theme.textFont
        font.pixelSize: Viewport.tabletMode && !row.heading ? 15 : 14
        font.bold: row.heading
        horizontalAlignment: row.heading ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        // The user names rituals and categories as long as they like.
        elide: Text.ElideRight
    }
}
