pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The status strip, the day letters and the awesome row, over names and pearls that scroll together. For the Tab key
// it is one stop, within which the arrow keys move.
FocusScope {
    id: view

    required property UpdateGoals screen
    required property bool empty
    readonly property WeekGrid grid: screen.grid
    readonly property GridKeys keys: grid.keys
    // The item within that has the keyboard.
    readonly property Item focused: activeFocus && Window.activeFocusItem !== view ? Window.activeFocusItem : null
    readonly property bool oneDay: grid.singleDay !== 0
    readonly property int gridWidth: Viewport.goalWidth + (oneDay || empty ? 1 : 7) * Viewport.pearlSizeWeek
    // A window that has been made narrower than the grid still shows all of it.
    readonly property real fit: Math.min(1, width / gridWidth)

    function itemAt(line: int, slot: int): Item {
        if (line === GridKeys.Letters)
            return letters.itemAt(slot - 1);
        if (line === GridKeys.Awesome)
            return awesome.button;
        return slot === 0 ? names.itemAt(line) : (dayColumns.itemAt(slot - 1) as DayViewComponentMobile).itemAt(line);
    }

    function focusPlace() {
        grid.shownRows.keep(keys.line);
        const item = itemAt(keys.line, keys.slot);
        if (!item)
            return;
        item.forceActiveFocus();
        let ancestor = item;
        while (ancestor && ancestor !== scroller.contentItem)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        // The names and the pearls scroll; what has the keyboard is kept on show, with a little room around it.
        const top = item.mapToItem(scroller.contentItem, 0, 0).y - Theme.smallGap;
        const bottom = top + item.height + 2 * Theme.smallGap;
        const wanted = Math.max(Math.min(scroller.contentY, top), bottom - scroller.height);
        scroller.contentY = Math.max(0, Math.min(wanted, scroller.contentHeight - scroller.height));
    }

    activeFocusOnTab: !empty
    // Tab has come to the grid, where the item that had the keyboard may be hidden now.
    onActiveFocusChanged: {
        if (activeFocus)
            keys.enter(screen.todayColumn);
        else
            grid.shownRows.keep(-1);
    }
    Window.onActiveFocusItemChanged: {
        // The item that had the keyboard has gone.
        if (Window.activeFocusItem === view)
            keys.enter(screen.todayColumn);
    }
    Keys.onPressed: event => {
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier;
        if (plain && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)) {
            if (!event.isAutoRepeat)
                keys.activate();
            event.accepted = true;
        } else {
            event.accepted = plain && keys.move(event.key);
        }
    }

    Connections {
        target: view.keys

        function onPlaceChanged() {
            if (view.activeFocus)
                view.focusPlace();
        }
    }

    Item {
        width: view.width / view.fit
        height: view.height / view.fit
        scale: view.fit
        transformOrigin: Item.TopLeft

        Column {
            id: head

            x: Math.round((parent.width - view.gridWidth) / 2)
            spacing: 4
            // Nothing in it reaches out of it, and a press elsewhere, on the arrows or the bar, then skips its many items.
            clip: true

            Row {
                SyncStatusImage {
                    objectName: "idUserStatusImage"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: "Account status"
                    statusMode: view.screen.userImageSyncStatus
                }
                SyncStatusImage {
                    objectName: "idSyncStatusImage"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: "Sync status"
                    statusMode: view.screen.syncImageSyncStatus
                }
                SyncComponent {
                    objectName: "idSyncComponent"
                    width: Viewport.goalWidth - x
                    strip: view.screen.strip
                }
                WeekHeaderComponent {
                    id: letters

                    visible: !view.oneDay && !view.empty
                    grid: view.grid
                    todayColumn: view.screen.todayColumn
                }
            }
            SuperManViewComponent {
                id: awesome

                objectName: "idSuperManView"
                visible: !view.empty
                grid: view.grid
            }
        }

        ScrollArea {
            id: scroller

            objectName: "idGridScroller"
            visible: !view.empty
            anchors.fill: parent
            anchors.topMargin: head.height + Theme.smallGap
            contentHeight: hints.y + hints.height + Theme.gap

            Row {
                id: rows

                x: head.x

                GoalViewComponent {
                    id: names

                    objectName: "idGoalView"
                    grid: view.grid
                }
                Item {
                    width: days.width
                    height: days.height

                    PearlGrid {
                        id: pearls

                        width: days.width
                        height: days.height
                        grid: view.grid
                        cellWidth: Viewport.pearlSizeWeek
                        lineColor: Theme.line
                        shownArea: Qt.rect(0, scroller.contentY, width, scroller.height)
                    }
                    Binding {
                        target: view.grid.shownRows
                        property: "area"
                        value: pearls.shownArea
                    }
                    Row {
                        id: days

                        Repeater {
                            id: dayColumns

                            model: 7

                            DayViewComponentMobile {
                                required property int index

                                objectName: "idDayView" + position
                                visible: position === 1 || !view.oneDay
                                position: index + 1
                                grid: view.grid
                            }
                        }
                    }
                }
            }

            Column {
                id: hints

                y: rows.height + Theme.gap
                x: (parent.width - width) / 2
                width: Math.min(parent.width - 2 * Theme.largeGap, Math.max(view.gridWidth, 280))
                spacing: 4

                Hint {
                    width: parent.width
                    text: "Tap a cell: gold for done, again for a blue rest day. Tap a name to see its month."
                }
                Hint {
                    objectName: "idRotateMessage"
                    visible: !view.screen.focusMode
                    width: parent.width
                    text: view.oneDay ? "Turn your phone to see the whole week." : "Tap a day's letter to fill up the rest days until then."
                }
            }
        }
    }

    FocusMark {
        parent: view.focused ?? view
        anchors.fill: parent
        visible: view.focused !== null
        // The letters and the awesome button are rounded; the names and the cells are not.
        radius: view.keys.line < 0 ? Theme.radius : 0
    }
}
