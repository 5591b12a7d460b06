// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property ReminderPage page
    required property ScreenForm owner

    TickBox {
        objectName: "idDailyNotifications"
        Layout.fillWidth: true
        text: "Remind me every day"
        checked: card.page.on
        onClicked: card.page.setOn(!checked)
    }

    RowLayout {
        Heading {
            objectName: "idDailyTime"
            Layout.fillWidth: true
            text: card.page.timeText
            opacity: card.page.on ? 1 : 0.5
            font.pixelSize: 32
        }

        PushButton {
            objectName: "idChooseTimeButton"
            enabled: card.page.on
            text: "Choose time"
            onClicked: picker.active = true
        }
    }

    CardNote {
        objectName: "idDeliveryNote"
        Layout.topMargin: 4
        visible: text !== ""
        text: card.page.deliveryNote
    }

    // Made anew each time, so that its wheels start at rest on the reminder's time.
    Loader {
        id: picker

        active: false
        visible: false

        sourceComponent: TimePickerPopUp {
            objectName: "idChooseTime"
            visible: true
            owner: card.owner
            title: "Reminder time"
            hour: card.page.hour
            minute: card.page.minute
            onChosen: (hour, minute) => card.page.setTime(hour, minute)
            onClosed: picker.active = false
        }
    }
}
