import QtQuick
import QtQuick.Layouts
import Solvane

DialogFrame {
    id: form

    required property EditCategoryDialog screen

    dialog: screen
    title: "Edit"
    deleteText: "Delete Category"
    deleteWarning: "A category that is in use will stay."

    cards: Card {
        Layout.fillWidth: true

        NameField {
            dialog: form.screen
            placeholderText: "Name the category"
        }
        NoteField {
            caption: "Description"
            areaName: "idDescription"
            doneName: "idDone1"
            placeholderText: "What belongs in it?"
            text: form.screen.description
            onEdited: typed => form.screen.description = typed
        }
    }
}
