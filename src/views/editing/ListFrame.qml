import QtQuick
import Solvane

// The layout that the ritual list and the category list share.
ScreenForm {
    id: form

    required property ListScreen listScreen
    required property string listName
    required property string addName
    property alias rowHeight: list.rowHeight
    property bool listVisible: true
    readonly property bool reordering: listScreen.rows.reordering

    active: listScreen.active
    tabBarVisible: true

    navigationContent: BackButtonImageSkin {
        onClicked: form.listScreen.showHome()
    }
    actionContent: [
        AddButtonImageSkin {
            objectName: form.addName
            onClicked: form.listScreen.add()
        },
        Item {
            width: Theme.smallGap
            height: 1
        },
        ReorderButtonImageSkin {
            objectName: "idReorder"
            checked: form.reordering
            onClicked: form.listScreen.toggleReorder()
        }
    ]

    DragList {
        id: list

        objectName: form.reordering ? "idDragDropList" : form.listName
        visible: form.listVisible || form.reordering
        anchors.fill: parent
        anchors.bottomMargin: hint.visible ? hint.height : 0
        rows: form.listScreen.rows
        Accessible.name: form.title
        onTapped: row => form.listScreen.edit(row)
    }
    Hint {
        id: hint

        visible: form.reordering && list.count > 1
        anchors.bottom: parent.bottom
        width: parent.width
        padding: 6
        text: "Drag a row by its handle to move it."
    }
}
