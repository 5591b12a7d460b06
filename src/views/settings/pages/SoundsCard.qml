import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property DisplayPages page

    TickBox {
        objectName: "idSounds"
        Layout.fillWidth: true
        text: "Turn sounds off"
        checked: card.page.muted
        onClicked: card.page.setMuted(!checked)
    }

    CardNote {
        text: "Solvane plays a sound as you mark a ritual, and another for an awesome day."
    }
}
