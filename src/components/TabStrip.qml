pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Solvane

// The tab bar.
Rectangle {
    id: strip

    required property TabbedNavigator navigator

    implicitHeight: Theme.barHeight - 4
    color: Theme.bar

    Row {
        anchors.centerIn: parent

        Repeater {
            model: strip.navigator.labels

            T.TabButton {
                id: tab

                required property int index
                required property string modelData
                readonly property bool current: index === strip.navigator.selectedIndex

                objectName: "idTab" + modelData
                width: Math.min(strip.width, Theme.pageWidth) / strip.navigator.labels.length
                height: strip.height
                // It shows `current`, which the navigator keeps.
                checkable: false
                Accessible.name: modelData
                onClicked: strip.navigator.select(index)

                // A reader lists no Press for a tab of its own.
                Accessible.onPressAction: if (tab.enabled) tab.clicked()
                Accessible.selected: current

                background: Rectangle {
                    color: tab.down || tab.visualFocus ? Theme.tint : "transparent"

                    Rectangle {
                        visible: tab.current
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - Theme.largeGap
                        height: 3
                        color: Theme.gold
                    }
                }
                contentItem: PlainText {
                    text: tab.modelData
                    color: tab.current ? Theme.gold : tab.hovered ? Theme.light : Theme.lightMuted
                    font.pixelSize: 14
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
