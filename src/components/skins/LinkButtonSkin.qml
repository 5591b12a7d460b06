import QtQuick
import QtQuick.Controls.Basic
import Solvane

// A button drawn as a text link; black on white while `checked`. It only asks: bind `checked`.
AbstractButton {
    id: link

    property color color: Theme.light
    // Where several stand in a row that a narrow screen cannot give them whole, each label rather shrinks a little.
    property bool shrinksToFit: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 36
    horizontalPadding: 10
    Accessible.name: text
    onCheckableChanged: checkable = false

    // Qt's buttons do nothing on a screen reader's Press unless told.
    function accessiblePressAction() {
        if (link.enabled)
            link.clicked();
    }

    background: Rectangle {
        radius: 6
        color: link.checked ? "#FFFFFF" : "transparent"
    }
    contentItem: PlainText {
        objectName: "labelDisplay"
        text: link.text
        color: link.checked ? "#000000" : link.color
        font.bold: true
        font.pixelSize: 14
        fontSizeMode: link.shrinksToFit ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 11
        font.underline: (link.hovered || link.visualFocus) && !link.checked
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
