// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Solvane

ScreenForm {
    id: form

    required property ViewGoal screen
    readonly property bool upright: screen.currentState === LayoutState.PortraitPhone || screen.currentState === LayoutState.PortraitTablet
    readonly property bool uprightPhone: screen.currentState === LayoutState.PortraitPhone
    // On a tablet a vertical swipe changes the ritual wherever it is made, so drags do not scroll there.
    readonly property bool dragsScroll: !Viewport.tabletMode
    readonly property int margin: Viewport.tabletMode ? Theme.largeGap : 12
    // A window that has been made smaller than the calendar still shows all of it.
    readonly property real fitAcross: ((upright ? width : 0.65 * width) - 2 * margin) / screen.side.compWidth
    readonly property real fitDown: upright ? 1 : (height - Theme.barHeight - 2 * margin - 1) / screen.side.compHeight
    readonly property real fit: Math.min(1, fitAcross, fitDown)

    active: screen.active

    navigationContent: BackButtonImageSkin {
        onClicked: form.screen.goHome()
    }
    titleContent: BarTitle {
        objectName: "idGoalName"
        Layout.fillWidth: true
        text: form.screen.name
        nameElides: true
        subtitle: form.uprightPhone ? "" : "Swipe the calendar sideways for another month, up or down for another ritual"
    }
    actionContent: [
        ImageButtonSkin {
            objectName: "idEditRitual"
            visible: form.screen.bEditRitualVisible
            enabled: !form.screen.publishing.running
            picture: Theme.sizedImage("edit", [40, 60])
            pictureSize: 18
            Accessible.name: "Edit ritual"
            onClicked: form.screen.editRitual()
        },
        CloudUploadSkin {
            objectName: "idPublish"
            enabled: !form.screen.publishing.running
            onClicked: form.screen.publish()
        }
    ]

    // Where there is something to scroll by dragging, a vertical drag does that.
    component Swipes: SwipeHandler {
        required property ViewGoal screen
        required property ScrollArea area
        property bool overSidePanel: false

        parent: area
        // The scroll bar is dragged, not swiped.
        enabled: !area.barPressed
        vertical: !area.interactive
        onSwipedLeft: screen.changeMonth(true)
        onSwipedRight: screen.changeMonth(false)
        onSwipedUp: screen.swipeVertically(true, overSidePanel)
        onSwipedDown: screen.swipeVertically(false, overSidePanel)
    }

    ScrollArea {
        id: sideArea

        width: form.upright ? parent.width : form.screen.side.compWidth * form.fit + 2 * form.margin
        height: form.upright ? Math.min(contentHeight, 0.7 * parent.height) : parent.height
        contentHeight: form.screen.side.compHeight * form.fit + 2 * form.margin
        dragScrolls: form.dragsScroll

        Swipes {
            screen: form.screen
            area: sideArea
            overSidePanel: true
        }
        MonthSideView {
            x: Math.round((sideArea.width - width) / 2)
            y: form.margin
            scale: form.fit
            transformOrigin: Item.Top
            side: form.screen.side
            onPaged: forward => form.screen.changeMonth(forward)
            onRitualStepped: forward => form.screen.stepRitual(forward)
        }
    }

    Rectangle {
        id: separator

        x: form.upright ? form.margin : sideArea.width
        y: form.upright ? sideArea.height : form.margin
        width: form.upright ? parent.width - 2 * form.margin : 1
        height: form.upright ? 1 : parent.height - 2 * form.margin
        color: Theme.tint
    }

    ScrollPage {
        id: texts

        // Another ritual's texts are read from their beginning.
        readonly property string ritual: form.screen.name

        objectName: "idRitualTexts"
        x: form.upright ? 0 : separator.x + 1
        y: form.upright ? separator.y + 1 : 0
        width: parent.width - x
        height: (form.uprightPhone ? hint.y : parent.height) - y
        dragScrolls: form.dragsScroll
        onRitualChanged: contentY = 0

        Swipes {
            screen: form.screen
            area: texts
        }
        Loader {
            active: form.screen.publishingShown
            visible: active
            Layout.fillWidth: true
            sourceComponent: PublishEvernotePanel {
                publishing: form.screen.publishing
            }
        }
        Card {
            Layout.fillWidth: true
            padding: Viewport.tabletMode ? Theme.largeGap : Theme.gap
            spacing: Viewport.tabletMode ? Theme.gap : 10

            RitualFact {
                textName: "idCategory"
                caption: "Category"
                text: form.screen.category
            }
            RitualFact {
                textName: "idCommitment"
                caption: "Commitment"
                text: form.screen.commitment
            }
            RitualFact {
                textName: "idDescription"
                caption: "Description"
                text: form.screen.description
            }
            RitualFact {
                textName: "idReason"
                caption: "Reason"
                text: form.screen.reason
            }
        }
    }

    Hint {
        id: hint

        objectName: "idRotateMessage"
        visible: form.uprightPhone
        anchors.bottom: parent.bottom
        width: parent.width
        padding: Theme.smallGap
        text: "Turn your phone to swipe from ritual to ritual."
    }
}
