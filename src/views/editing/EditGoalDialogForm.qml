import QtQuick
import QtQuick.Layouts
import Solvane

DialogFrame {
    id: form

    required property EditGoalDialog screen
    readonly property bool wide: screen.currentState === LayoutState.LandscapeTablet
    readonly property int areaHeight: wide ? 200 : 88

    dialog: screen
    title: "Edit Ritual"
    maximumWidth: wide ? 860 : Theme.pageWidth
    deleteText: "Delete Ritual"
    deleteWarning: "Its pearls will be deleted with it."
    // The wheel may still be turning.
    onAboutToSave: picker.pick(picker.shownIndex)

    cards: [
        Card {
            Layout.fillWidth: true

            GridLayout {
                columns: form.wide ? 2 : 1
                columnSpacing: form.itemGap
                rowSpacing: 12

                NameField {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    dialog: form.screen
                    placeholderText: "3 to 20 characters"
                    maximumWidth: Viewport.tabletMode ? 200 : Infinity
                }
                ColumnLayout {
                    Layout.preferredWidth: 1
                    spacing: 6

                    Caption {
                        text: "Category"
                    }
                    SpinnerList {
                        id: picker

                        objectName: "idCategory"
                        Layout.fillWidth: true
                        model: form.screen.category.names
                        selectedIndex: form.screen.category.index
                        Accessible.name: "Category"
                        onPicked: index => form.screen.category.pick(index)
                    }
                }
            }
        },
        TargetDaysCard {
            Layout.fillWidth: true
            screen: form.screen
            owner: form
        },
        Card {
            Layout.fillWidth: true
            topPadding: Theme.smallGap

            GridLayout {
                columns: form.wide ? 2 : 1
                columnSpacing: form.itemGap
                rowSpacing: Theme.smallGap

                NoteField {
                    Layout.preferredWidth: 1
                    caption: "Description"
                    areaName: "idDescription"
                    doneName: "idDone1"
                    areaHeight: form.areaHeight
                    placeholderText: "What exactly will you do?"
                    text: form.screen.description
                    onEdited: typed => form.screen.description = typed
                }
                NoteField {
                    Layout.preferredWidth: 1
                    caption: "Reason"
                    areaName: "idReason"
                    doneName: "idDone2"
                    areaHeight: form.areaHeight
                    placeholderText: "Why does it matter to you?"
                    text: form.screen.reason
                    onEdited: typed => form.screen.reason = typed

                    InfoButtonSkin {
                        id: info

                        objectName: "idInfo3"
                        height: 36
                        Accessible.name: "About rituals"
                        onClicked: callout.open()

                        Callout {
                            id: callout

                            objectName: "infoRitual1"
                            parent: info
                            owner: form

                            Paragraph {
                                Layout.fillWidth: true
                                text: "A good ritual is small and clear enough to answer with yes or no each day. Say what counts as done, and why it matters to you."
                            }
                        }
                    }
                }
            }
        }
    ]
}
