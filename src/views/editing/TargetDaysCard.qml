pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvane

// When a ritual is to be done, how firmly, and whether it is done at all just now.
Card {
    id: card

    required property EditGoalDialog screen
    required property ScreenForm owner

    spacing: 6
    bottomPadding: Theme.smallGap

    Caption {
        text: "Days"
    }
    RowLayout {
        spacing: Viewport.tabletMode ? Theme.smallGap : 4

        Repeater {
            model: ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]

            DayBox {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                day: modelData
                checked: card.screen.days[index]
                firm: card.screen.commitment
                onClicked: card.screen.toggleDay(index)
            }
        }
    }
    RowLayout {
        MyToggleSwitchSkin {
            objectName: "idTarget"
            checked: card.screen.commitment
            onClicked: card.screen.toggleCommitment()
        }
        Item {
            Layout.fillWidth: true
        }
        InfoButtonSkin {
            id: info

            objectName: "idInfo2"
            Layout.rightMargin: -5
            Accessible.name: "About targets and commitments"
            onClicked: callout.open()

            Callout {
                id: callout

                objectName: "InfoCommit2"
                parent: info
                owner: card.owner

                Paragraph {
                    Layout.fillWidth: true
                    text: "Tick the days on which you mean to do the ritual. The other days of the week are your rest days."
                }
                Paragraph {
                    Layout.fillWidth: true
                    text: "Targets are flexible: any day can become a rest day. Commitments are firm: a ticked day never does."
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }
    TickBox {
        objectName: "idDeactive"
        Layout.fillWidth: true
        text: "Deactivate, but keep its pearls"
        checked: card.screen.deactivated
        onClicked: card.screen.deactivated = !checked
    }
}
