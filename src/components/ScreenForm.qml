// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Solvane

// The frame of every screen: an action bar, the content, and perhaps the tab bar. Children go into the content.
FocusScope {
    id: form

    required property ScreenHost host
    required property bool active
    property string title
    property bool tabBarVisible: false
    property alias navigationContent: navigation.data
    // Stands in place of the title.
    property alias titleContent: titles.data
    property alias actionContent: actions.data
    default property alias content: body.data

    // How far the form is from its place: 0 there, 1 out of sight.
    readonly property real away: active ? 1 - host.progress : host.progress
    readonly property bool onTop: active !== (host.transition === TabbedNavigator.Pop)

    width: host.width
    height: host.height
    z: onTop ? 1 : 0
    x: host.transition === TabbedNavigator.Push || host.transition === TabbedNavigator.Pop ? away * width * (onTop ? 1 : -0.25) : 0
    opacity: host.transition === TabbedNavigator.Fade && active ? 1 - away : 1
    transform: Scale {
        origin.x: form.width / 2
        xScale: form.host.transition === TabbedNavigator.Flip ? Math.max(0, 1 - 2 * form.away) : 1
    }

    data: [
        ViewSkin {
            anchors.fill: parent
        },
        // Before the content, so that the Tab key goes through the controls in the order in which they stand.
        Rectangle {
            id: bar

            z: 1
            width: form.width
            height: Theme.barHeight
            color: Theme.bar

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: navigation.width > 0 ? 4 : Theme.gap
                anchors.rightMargin: 4
                spacing: 4

                Row {
                    id: navigation

                    visible: children.length > 0
                }
                RowLayout {
                    id: titles

                    Layout.fillWidth: true
                    spacing: 0

                    BarTitle {
                        objectName: "idTitle"
                        visible: form.title !== ""
                        Layout.fillWidth: true
                        text: form.title
                    }
                }
                Row {
                    id: actions
                }
            }
        },
        Item {
            id: body

            anchors.top: bar.bottom
            anchors.bottom: tabs.top
            width: form.width
        },
        Loader {
            id: tabs

            anchors.bottom: parent.bottom
            width: form.width
            active: form.tabBarVisible
            sourceComponent: TabStrip {
                navigator: form.host.navigator
            }
        },
        // A form on its way out takes no input, without looking disabled.
        MouseArea {
            anchors.fill: parent
            z: 2
            visible: !form.active
        }
    ]
}
