import QtQuick
import QtQuick.Layouts
import Solvane

// The page of one topic, which takes room only while that topic is on show.
Card {
    required property string key
    required property string shownTopic
    readonly property bool current: key === shownTopic

    objectName: "id" + key
    visible: current
    Layout.fillWidth: true
    padding: Viewport.tabletMode ? 20 : Theme.gap
}
