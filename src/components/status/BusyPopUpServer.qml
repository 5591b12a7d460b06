import QtQuick
import Solvane

// A small sign in the corner that the app is talking to the server.
BusyPopUp {
    id: popup

    property int nServerRef: 0
    property string latestText

    function setLatestCall(nLatestCall: int) {
        const ending = [" Done!", "Unable to right now.", ".."][nLatestCall - 2];
        latestText = ending ? latestText + ending : "Talking to Server.";
    }

    contentItem: Column {
        Spinner {
            objectName: "idBusy"
            width: 25
            height: 25
        }
        Hint {
            objectName: "idText1"
            visible: false
            text: popup.nServerRef > 1 ? "Total Server Calls: " + popup.nServerRef : ""
        }
        Hint {
            objectName: "idText2"
            visible: false
            text: popup.latestText
        }
    }
}
