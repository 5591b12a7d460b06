import QtQuick
import QtQuick.Templates as T
import Solvane

// The switch between targets and commitments. It only asks: bind `checked`, and change its source in `onClicked`.
T.CheckBox {
    id: toggle

    text: checked ? "Commitments" : "Targets"
    implicitWidth: 170
    implicitHeight: Theme.controlHeight
    leftPadding: 58
    opacity: enabled ? 1 : 0.5
    Accessible.name: text
    // A reader hears a check box only in a button that can be checked; a tap leaves `checked` to its source.
    nextCheckState: () => toggle.checkState

    // Qt's buttons do nothing on a screen reader's Press, nor on its Toggle, unless told.
    function accessiblePressAction() {
        if (toggle.enabled)
            toggle.clicked();
    }
    function accessibleToggleAction() {
        toggle.accessiblePressAction();
    }

    indicator: Rectangle {
        y: (toggle.height - height) / 2
        width: 48
        height: 28
        radius: height / 2
        // Off is grey: gold would read as on, and as a ticked day.
        color: toggle.checked ? Theme.danger : "#AEB3CC"
        border.width: toggle.visualFocus ? 2 : 0
        border.color: Theme.blue

        Rectangle {
            x: toggle.checked ? parent.width - width - y : y
            y: 3
            width: 22
            height: width
            radius: width / 2

            Behavior on x {
                NumberAnimation {
                    duration: Theme.fadeTime
                }
            }
        }
    }
    contentItem: PlainText {
        text: toggle.text
        verticalAlignment: Text.AlignVCenter
    }
}
