pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// A list that pages sideways, with a dot for each page.
ListView {
    id: list

    readonly property int dotCell: 16
    readonly property int page: width > 0 ? Math.round((contentX - originX) / width) : 0

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    PageListScrollerSkin {
        parent: list
        capturing: list.activeFocus
    }
    Row {
        parent: list
        x: Math.floor((list.width - list.dotCell * list.count) / 2)
        y: Math.floor(list.height - 24)
        padding: list.dotCell / 4
        spacing: list.dotCell / 2

        Repeater {
            model: list.count

            Rectangle {
                required property int index

                width: list.dotCell / 2
                height: width
                radius: width / 2
                color: index === list.page ? "#0000FF" : "#000000"
                opacity: index === list.page ? 1 : 0.25
            }
        }
    }
}
