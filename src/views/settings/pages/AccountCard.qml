import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property AccountPages page

    Caption {
        text: "Username"
    }

    Paragraph {
        objectName: "idUsername"
        Layout.fillWidth: true
        text: card.page.username
        font.pixelSize: 16
        font.bold: true
    }

    Paragraph {
        objectName: "idAccountInfo"
        visible: text !== ""
        Layout.fillWidth: true
        // The text ends in a line break.
        Layout.bottomMargin: -20
        text: card.page.accountInfo
        font.pixelSize: 14
    }

    CardDivider {}

    ColumnLayout {
        objectName: "idSyncGroup"
        spacing: 0

        TickBox {
            objectName: "id2WaySync"
            Layout.fillWidth: true
            text: "Two-way sync"
            checked: card.page.twoWaySync
            onClicked: card.page.setTwoWaySync(!checked)
        }

        CardNote {
            text: "Each sync also brings in what you changed on your other devices."
        }
    }
}
