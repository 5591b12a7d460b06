import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property DisplayPages page

    TickBox {
        objectName: "idMondayStart"
        Layout.fillWidth: true
        text: "Start the week on Monday"
        checked: card.page.mondayStart
        onClicked: card.page.setMondayStart(!checked)
    }

    CardNote {
        text: "Otherwise it starts on Sunday. Either way, every pearl stays on its date."
    }
}
