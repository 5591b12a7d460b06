import QtQuick
import QtQuick.Templates as T
import Solvane

// A button that is a picture, with a highlight behind it in some of its states. It is a check box in its bones, so that
// a screen reader hears a toggle as one, and a plain one as a button.
T.CheckBox {
    id: button

    enum Shape {
        NoShape,
        RectangleShape,
        EllipseShape
    }

    property url picture
    property int pictureSize: 22
    // The shape at rest, and under the pointer.
    property int upShape: ImageButtonSkin.NoShape
    property int activeShape: ImageButtonSkin.RectangleShape
    // A toggle is highlighted while it is pressed, and while it is on unless the pointer is over it; disabled, it shows
    // its picture alone. It only asks: bind `checked`.
    property bool isToggle: false
    property bool dimsWhenDisabled: true
    property color shapeColor: Theme.light
    property bool solid: false
    readonly property bool lit: isToggle ? down || (checked && !hovered) : down || hovered
    readonly property int shape: !enabled ? ImageButtonSkin.NoShape : lit || visualFocus ? activeShape : upShape

    implicitWidth: 42
    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.TabFocus
    opacity: enabled || !dimsWhenDisabled || (isToggle && checked) ? 1 : 0.5
    checkable: isToggle
    // A plain button that is given `checked` would otherwise begin to toggle; a toggle leaves it to its source.
    onCheckableChanged: if (checkable !== isToggle)
        checkable = isToggle
    nextCheckState: () => button.checkState

    // Qt's buttons do nothing on a screen reader's Press, nor on its Toggle, unless told.
    function accessiblePressAction() {
        if (button.enabled)
            button.clicked();
    }
    function accessibleToggleAction() {
        button.accessiblePressAction();
    }

    background: Item {
        Rectangle {
            readonly property bool round: button.shape === ImageButtonSkin.EllipseShape

            visible: button.shape !== ImageButtonSkin.NoShape
            anchors.centerIn: parent
            width: button.width - (round ? 10 : 4)
            height: round ? 32 : 38
            radius: round ? height / 2 : Theme.radius
            color: button.checked ? Theme.blue : button.shapeColor
            opacity: button.checked || button.solid ? 1 : button.down ? 0.32 : button.lit ? 0.22 : 0.14
        }
        FocusMark {
            readonly property bool round: button.activeShape === ImageButtonSkin.EllipseShape

            visible: button.visualFocus
            anchors.centerIn: parent
            width: button.width - (round ? 6 : 0)
            height: round ? 36 : 42
            radius: round ? height / 2 : Theme.radius + 2
        }
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: button.pictureSize
            height: button.pictureSize
            source: button.picture
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
    }
}
