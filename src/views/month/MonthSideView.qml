pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The painted side panel with its arrows. The items over the label and the days draw nothing: they are what a screen
// reader finds.
MonthSideItem {
    id: panel

    readonly property MonthViewComponentMobile calendar: side.calendar

    signal paged(bool forward)
    signal ritualStepped(bool forward)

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

    // For the Tab key the calendar is one stop, within which the arrow keys move from day to day as on the week grid,
    // and PageUp and PageDown turn to another ritual as a vertical swipe does.
    FocusScope {
        id: days

        // The day of the month that has the keyboard, kept as the month or the ritual changes.
        property int current: 1

        function cellOf(day: int): MonthDayCell {
            for (let index = 0; index < cells.count; ++index) {
                const cell = cells.itemAt(index) as MonthDayCell;
                if (cell && cell.day === day)
                    return cell;
            }
            return null;
        }

        function focusDay() {
            let cell = cellOf(current);
            for (let day = current - 1; !cell && day > 0; --day)
                cell = cellOf(day);
            if (cell) {
                current = cell.day;
                cell.forceActiveFocus(Qt.TabFocusReason);
            }
        }

        // The index that a key leads to from the cell at `index`, or -1 where there is no day that way.
        function step(index: int, key: int): int {
            const row = index - index % 7;
            const target = key === Qt.Key_Left ? index - 1 : key === Qt.Key_Right ? index + 1 : key === Qt.Key_Up ? index - 7 : key === Qt.Key_Down ? index + 7 : -1;
            if (key === Qt.Key_Home || key === Qt.Key_End) {
                for (let each = 0; each < 7; ++each) {
                    const along = key === Qt.Key_Home ? row + each : row + 6 - each;
                    if ((cells.itemAt(along) as MonthDayCell)?.day > 0)
                        return along;
                }
                return -1;
            }
            const cell = cells.itemAt(target) as MonthDayCell;
            return cell && cell.day > 0 ? target : -1;
        }

        objectName: "idMonthCal"
        x: panel.side.calendarArea.x
        y: panel.side.calendarArea.y
        width: panel.side.calendarArea.width
        height: panel.side.calendarArea.height
        // Nothing is drawn here, but a pointer event that lands outside need not look at each day.
        clip: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Grouping
        Accessible.name: "Calendar"
        onActiveFocusChanged: if (activeFocus && Window.activeFocusItem === days)
            focusDay()
        Keys.onPressed: event => {
            if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
                return;
            if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                panel.ritualStepped(event.key === Qt.Key_PageDown);
                event.accepted = true;
                return;
            }
            const focused = Window.activeFocusItem as MonthDayCell;
            const target = focused ? step(focused.index, event.key) : -1;
            if (target < 0)
                return;
            current = (cells.itemAt(target) as MonthDayCell).day;
            focusDay();
            event.accepted = true;
        }

        Connections {
            target: panel.calendar

            // Another month or ritual: the keyboard stays on the same day, or the last one of a shorter month.
            function onDaysChanged() {
                // Once the cells have taken their new days.
                if (days.activeFocus)
                    Qt.callLater(days.focusDay); // qmllint disable type
            }
        }

        Repeater {
            id: cells

            model: panel.calendar.cellCount

            MonthDayCell {
                id: cell

                calendar: panel.calendar
                Accessible.role: Accessible.Cell
                Accessible.name: cell.description

                FocusMark {
                    anchors.fill: parent
                    visible: cell.activeFocus
                }
            }
        }
    }
}
