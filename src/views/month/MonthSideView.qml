pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The painted side panel with its arrows. The items over the label and the days draw nothing: they are what a screen
// reader finds.
MonthSideItem {
    id: panel

    readonly property MonthViewComponentMobile calendar: side.calendar

    signal paged(bool forward)

    objectName: "idMonthSide"

    PreviousArrowButtonImageSkin {
        id: previous

        onClicked: panel.paged(false)
    }
    Item {
        readonly property string text: panel.side.label

        objectName: "idMonthText"
        anchors.left: previous.right
        anchors.right: next.left
        height: previous.height
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    NextArrowButtonImageSkin {
        id: next

        anchors.right: parent.right
        onClicked: panel.paged(true)
    }

    Item {
        objectName: "idMonthCal"
        x: panel.side.calendarArea.x
        y: panel.side.calendarArea.y
        width: panel.side.calendarArea.width
        height: panel.side.calendarArea.height
        // Nothing is drawn here, but a pointer event that lands outside need not look at each day.
        clip: true
        Accessible.role: Accessible.Grouping
        Accessible.name: "Calendar"

        Repeater {
            model: panel.calendar.cellCount

            MonthDayCell {
                id: cell

                calendar: panel.calendar
                Accessible.role: Accessible.Cell
                Accessible.name: cell.description
            }
        }
    }
}
