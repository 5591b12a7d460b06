// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Solvane

ScreenForm {
    id: form

    required property UpdateGoals screen
    readonly property bool oneDay: screen.currentState === LayoutState.PortraitPhone
    readonly property bool noRituals: screen.currentState === LayoutState.NoRituals
    // Lying down, the screen has width to spare and no height.
    readonly property bool pagerInBar: !Viewport.portraitMode && !oneDay && width >= 600

    active: screen.active

    navigationContent: SettingsButtonImageSkin {
        objectName: "idSettingsButton"
        onClicked: form.screen.openSettings(false)
    }
    titleContent: [
        BarTitle {
            visible: !form.oneDay
            Layout.fillWidth: !form.pagerInBar || form.noRituals
            implicitWidth: Viewport.tabletMode ? 140 : 92
            text: "Solvane"
            subtitle: "Daily rituals"
        },
        Item {
            id: barSlot

            visible: form.pagerInBar && !form.noRituals
            Layout.fillWidth: true
            Layout.fillHeight: true
        },
        PushButton {
            objectName: "idDatePearlDay"
            visible: form.oneDay
            Layout.fillWidth: true
            Layout.maximumWidth: 220
            implicitHeight: 36
            horizontalPadding: 6
            font.pixelSize: 14
            shrinksToFit: true
            kind: form.screen.todayColumn === form.screen.grid.singleDay ? PushButton.Primary : PushButton.Tinted
            // Hidden, it would lay out a new label on every page, fitting its size each time.
            text: visible ? form.screen.dayLabel : ""
            Accessible.description: "Fills up the rest days"
            onClicked: form.screen.grid.fillUp(form.screen.grid.singleDay)
        },
        Item {
            visible: form.oneDay
            Layout.fillWidth: true
        }
    ]
    actionContent: [
        SyncButtonImageSkin {
            id: sync

            objectName: "idSyncButton"
            visible: form.screen.networkAllowed
            onClicked: form.screen.sync()
        },
        // The hidden button's room, so that the title and the arrows stay where they are.
        Item {
            visible: !sync.visible
            width: sync.implicitWidth
            height: 1
        },
        CommitmentsButtonImageSkin {
            objectName: "idCommitmentMode"
            checked: form.screen.focusMode
            onClicked: form.screen.toggleFocusMode()
        },
        HelpButtonImageSkin {
            objectName: "idLaunchBrowser"
            onClicked: form.screen.openSettings(true)
        }
    ]

    SwipeHandler {
        onSwipedLeft: form.screen.page(true)
        onSwipedRight: form.screen.page(false)
    }

    Item {
        id: bodySlot

        width: parent.width
        height: form.pagerInBar ? Theme.smallGap : 52
    }

    Pager {
        parent: form.pagerInBar ? barSlot : bodySlot
        visible: !form.noRituals
        anchors.centerIn: parent
        width: Math.min(parent.width, Viewport.tabletMode ? 400 : 330)
        labelName: "idDatePearlWeek"
        text: form.screen.weekLabel
        fontSize: Viewport.tabletMode && !form.oneDay ? 18 : 14
        onPaged: forward => form.screen.page(forward)
    }

    WeekGridView {
        anchors.top: form.noRituals ? noRitualsPanel.bottom : bodySlot.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        screen: form.screen
        empty: form.noRituals
    }

    NoRitualsPanel {
        id: noRitualsPanel

        // It would shine through the greeting.
        visible: form.noRituals && !form.screen.gettingStartedOpen
        advice: "Tap the gear at the top, then the plus, to add your first."
    }

    MySplashScreenImage {
        parent: form
        anchors.fill: parent
        visible: !form.screen.loaded
    }

    Loader {
        active: form.screen.gettingStartedOpen
        sourceComponent: GettingStartedPopup {
            visible: true
            onClosed: form.screen.gettingStartedOpen = false
        }
    }

    MessagePopUp {
        id: message

        width: Math.min(350, form.width - 10)
        height: Math.min(400, form.height - 30)
        panelFills: true
        title: "Sync"
        owner: form
    }

    Connections {
        target: form.screen

        function onMessageRaised(text: string) {
            message.show(text);
        }
    }
}
