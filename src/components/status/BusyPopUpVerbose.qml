import QtQuick
import Solvane

// A log of the steps of a long job, in the corner.
BusyPopUp {
    id: popup

    property int nCurrStep: 0
    property int nTotalSteps: 0
    property string steps
    property string dots

    function addStep(text: string) {
        steps += text + "\n";
        dots = "";
    }

    function progress() {
        dots += ".";
    }

    width: 300
    height: implicitHeight
    padding: Theme.gap
    backgroundAlpha: 0.5

    contentItem: Column {
        spacing: Theme.smallGap

        Hint {
            objectName: "idProgress"
            text: popup.dots
        }
        Hint {
            objectName: "idStep"
            text: "Step " + popup.nCurrStep + (popup.nTotalSteps > 0 ? " of " + popup.nTotalSteps : "")
        }
        Paragraph {
            objectName: "idStepText"
            width: parent.width
            text: popup.steps
            color: Theme.light
        }
        PushButton {
            objectName: "idClose"
            kind: PushButton.Tinted
            text: "Close"
            onClicked: {
                Viewport.endVerboseUI();
                popup.close();
            }
        }
    }
}
