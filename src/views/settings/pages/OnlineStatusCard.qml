import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property AccountPages page

    Caption {
        text: "When you opened this page"
    }

    Paragraph {
        objectName: "idStatusTime"
        Layout.fillWidth: true
        text: card.page.onlineStatus
        font.pixelSize: 16
        font.bold: true
    }

    PushButton {
        objectName: "idRelogin"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        text: "Sign in again now"
        onClicked: card.page.relogin()
    }

    CardDivider {}

    TickBox {
        objectName: "idNetwork"
        Layout.fillWidth: true
        text: "Disable all network access"
        checked: card.page.networkDisabled
        onClicked: card.page.setNetworkDisabled(!checked)
    }

    CardNote {
        Layout.topMargin: -Theme.smallGap
        text: "Nothing leaves this device. Your changes wait here until you allow access again."
    }
}
