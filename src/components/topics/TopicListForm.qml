pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvane

// The first screen of a tab that lists topics.
ScreenForm {
    id: form

    required property TopicList topicList
    property alias listName: list.objectName

    active: topicList.active
    tabBarVisible: true

    navigationContent: BackButtonImageSkin {
        onClicked: form.topicList.showHome()
    }

    ScrollPage {
        anchors.fill: parent

        ColumnLayout {
            id: list

            spacing: 0
            Accessible.role: Accessible.List
            Accessible.name: form.title

            Repeater {
                id: rows

                model: form.topicList.rows

                ListRow {
                    required property int index
                    required property string key
                    required property string label
                    required property string status
                    required property url picture

                    objectName: key
                    Layout.fillWidth: true
                    text: label
                    message: status
                    messageLines: 2
                    iconSource: picture
                    first: index === 0
                    last: index === rows.count - 1
                    onClicked: form.topicList.open(index)
                }
            }
        }
    }
}
