import QtQuick
import Solvane

// The frame of a screen that pages through topics. `pages` stand in a scrolling column layout.
ScreenForm {
    id: form

    required property TopicPager pager
    readonly property string topic: pager.topic
    property alias pages: scroller.content

    active: pager.active
    title: pager.title
    onTopicChanged: scroller.contentY = 0

    navigationContent: ReturnButtonImageSkin {
        onClicked: form.pager.pop()
    }

    actionContent: [
        PreviousArrowButtonImageSkin {
            onClicked: form.pager.changeSetting(false)
        },
        NextArrowButtonImageSkin {
            onClicked: form.pager.changeSetting(true)
        }
    ]

    ScrollPage {
        id: scroller

        anchors.fill: parent
    }
}
