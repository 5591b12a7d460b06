import QtQuick
import QtQuick.Layouts
import Solvane

// Asks for a time of day, on two wheels.
PanelPopUp {
    id: popup

    property alias hour: hours.selectedIndex
    property alias minute: minutes.selectedIndex

    signal chosen(int hour, int minute)

    component Wheel: SpinnerList {
        required property int count

        Layout.fillWidth: true
        visibleRows: Viewport.height < 480 ? 3 : 5
        model: Array.from(Array(count).keys(), number => String(number).padStart(2, "0"))
        onPicked: index => selectedIndex = index
    }

    panelWidth: 300

    buttons: [
        PushButton {
            objectName: "idCancelTime"
            kind: PushButton.Tinted
            text: "Cancel"
            onClicked: popup.close()
        },
        PushButton {
            objectName: "idAcceptTime"
            kind: PushButton.Primary
            text: "OK"
            onClicked: {
                popup.chosen(hours.shownIndex, minutes.shownIndex);
                popup.close();
            }
        }
    ]

    RowLayout {
        objectName: "idDateSpinner"
        spacing: Theme.smallGap

        Wheel {
            id: hours

            objectName: "idHour"
            count: 24
            Accessible.name: "Hour"
        }

        Heading {
            text: ":"
            color: Theme.light
            font.pixelSize: 24
        }

        Wheel {
            id: minutes

            objectName: "idMinute"
            count: 60
            Accessible.name: "Minute"
        }
    }
}
