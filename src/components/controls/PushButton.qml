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
    // A label that must be read whole, in whatever room the button gets, rather shrinks a little; where even its
    // smallest size is too wide for one line, it goes onto two at its first space.
    property bool shrinksToFit: false
    readonly property int smallestPixelSize: 11
    readonly property bool oneLine: !shrinksToFit || smallest.advanceWidth <= availableWidth

    implicitHeight: Theme.controlHeight
    // A label that may break asks for the room of its one line, which does not hang on the break.
    implicitWidth: Math.max(88, (shrinksToFit ? whole.advanceWidth : implicitContentWidth) + leftPadding + rightPadding)
    horizontalPadding: Theme.gap
    verticalPadding: 0
    font.family: Theme.textFont
    font.pixelSize: 15
    font.bold: true
    opacity: enabled ? 1 : 0.5
    Accessible.name: text

    // Qt's buttons do nothing on a screen reader's Press unless told.
    function accessiblePressAction() {
        if (button.enabled)
            button.clicked();
    }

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
    TextMetrics {
        id: whole

        font: button.font
        text: button.shrinksToFit ? button.text : ""
    }

    TextMetrics {
        id: smallest

        font.family: button.font.family
        font.bold: button.font.bold
        font.pixelSize: button.smallestPixelSize
        text: button.shrinksToFit ? button.text : ""
    }

    contentItem: PlainText {
        text: button.oneLine ? button.text : button.text.replace(" ", "\n")
        font: button.font
        color: [Theme.background, Theme.ink, Theme.light, Theme.light][button.kind]
        fontSizeMode: !button.shrinksToFit ? Text.FixedSize : button.oneLine ? Text.HorizontalFit : Text.Fit
        minimumPixelSize: button.smallestPixelSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
