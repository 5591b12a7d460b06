import QtQuick
import Solvane

// The two buttons of a delete. They stand in different places, so that a double tap confirms nothing.
Item {
    id: group

    required property TwoStepDelete deletion
    property alias text: first.text
    property alias warning: warning.text
    readonly property real buttonWidth: Math.min(200, (width - Theme.smallGap) / 2)

    objectName: "idDeleteButtonGroup"
    implicitHeight: Theme.controlHeight

    states: State {
        name: "fading"
        when: group.deletion.phase === TwoStepDelete.Fading

        PropertyChanges {
            question.opacity: 0
        }
    }
    transitions: Transition {
        to: "fading"

        NumberAnimation {
            property: "opacity"
            duration: group.deletion.fadeTime
        }
    }

    PushButton {
        id: first

        objectName: "idDeleteButton"
        visible: group.deletion.phase === TwoStepDelete.Idle
        width: group.buttonWidth
        kind: PushButton.Tinted
        shrinksToFit: true
        onClicked: group.deletion.arm()
    }
    Item {
        id: question

        anchors.fill: parent
        visible: !first.visible

        Paragraph {
            id: warning

            anchors.verticalCenter: parent.verticalCenter
            x: 4
            width: second.x - x - Theme.smallGap
            color: Theme.light
            font.pixelSize: 13
        }
        PushButton {
            id: second

            objectName: "idConfirmDeleteButton"
            anchors.right: parent.right
            width: group.buttonWidth
            horizontalPadding: Theme.smallGap
            kind: PushButton.Danger
            text: "Confirm Delete"
            onClicked: group.deletion.confirm()
        }
    }
}
