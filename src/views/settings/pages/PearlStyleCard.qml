import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property DisplayPages page

    CardNote {
        text: "Choose what marks your days."
    }

    SpinnerList {
        objectName: "idPearlSelect"
        Layout.fillWidth: true
        rowHeight: 48
        visibleRows: Viewport.height < 480 ? 3 : 7
        model: card.page.selectPearlList
        selectedIndex: card.page.selectedPearl
        Accessible.name: "Ritual icon"
        onPicked: index => card.page.selectPearl(index)

        renderer: SelectPearlItemRendererMobile {
            pearl: (parent as SpinnerRow).modelData
        }
    }
}
