import QtQuick
import Solvane

TopicListForm {
    required property HelpTab screen

    topicList: screen
    title: "Help"
    listName: "idHelpList"
}
