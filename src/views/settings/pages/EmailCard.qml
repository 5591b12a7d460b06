import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property EmailPage page
    // Unlike the page, this tells only of a real change, so that no other news overwrites what is being typed.
    readonly property string address: page.address

    TickBox {
        objectName: "idEnableEmailNotifications"
        Layout.fillWidth: true
        text: "Email me a daily summary"
        checked: card.page.on
        onClicked: card.page.setOn(!checked)
    }

    Caption {
        text: "Send it to"
    }

    RowLayout {
        spacing: Theme.smallGap

        LineField {
            id: input

            objectName: "idEmailInput"
            Layout.fillWidth: true
            text: card.address
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: "Address for the daily summary"
            onTextEdited: change.enabled = true
        }

        PushButton {
            id: change

            objectName: "idChangeEmail"
            enabled: false
            horizontalPadding: 12
            text: "Change"
            onClicked: card.page.changeAddress(input.text)
        }
    }

    Paragraph {
        objectName: "idEmailMsg"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        text: card.page.message
        font.pixelSize: 14
    }

    PushButton {
        objectName: "idSendEmailVerify"
        Layout.fillWidth: true
        kind: PushButton.Primary
        text: "Send verification email"
        onClicked: card.page.sendVerification()
    }
}
