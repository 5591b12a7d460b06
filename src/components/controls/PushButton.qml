import QtQuick
import QtQuick.Controls.Basic
import Solvane

Button {
    id: button

    // Tinted is for dark grounds; Plain is for cards.
    enum Kind {
        Plain,
        Primary,
        Danger,
        Tinted
    }

    property int kind: PushButton.Plain
    // A label that must be read whole, in whatever room the button gets, rather shrinks a little.
    property bool shrinksToFit: false

    implicitHeight: Theme.controlHeight
    implicitWidth: Math.max(88, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: Theme.gap
    verticalPadding: 0
    font.family: Theme.textFont
    font.pixelSize: 15
    font.bold: true
    opacity: enabled ? 1 : 0.5
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radius
        color: [Theme.field, Theme.gold, Theme.danger, Theme.tint][button.kind]
        border.width: button.kind === PushButton.Plain ? 1 : 0
        border.color: Theme.line
        opacity: button.down ? 0.7 : button.hovered ? 0.88 : 1

        FocusMark {
            anchors.fill: parent
            visible: button.visualFocus
            radius: parent.radius
        }
    }
    contentItem: PlainText {
        text: button.text
        font: button.font
        color: [Theme.background, Theme.ink, Theme.light, Theme.light][button.kind]
        fontSizeMode: button.shrinksToFit ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 11
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
