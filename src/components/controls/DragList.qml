pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// A list whose rows are tapped or, in reorder mode, dragged. It scrolls while a row is held near one of its edges.
ScrollArea {
    id: list

    required property DragRows rows
    property int rowHeight: 60
    readonly property int count: repeater.count
    readonly property int padding: Viewport.tabletMode ? Theme.largeGap : 12
    readonly property int gripWidth: 64
    // Rows a second, at the very edge.
    readonly property int edgeSpeed: 10

    // The top of the held row, among the rows.
    readonly property real heldY: Math.max(0, Math.min(sheet.height - rowHeight, contentY + hand.viewY - padding - hand.grabbedAt))
    readonly property int heldOver: hand.carrying ? Math.round(heldY / rowHeight) : -1
    // From -1 at the top edge to 1 at the bottom edge; 0 in between.
    readonly property real edgePull: Math.max(-1, Math.min(1, (hand.viewY - Math.max(rowHeight, Math.min(height - rowHeight, hand.viewY))) / rowHeight))

    signal tapped(int row)

    contentHeight: sheet.height + 2 * padding
    Accessible.role: Accessible.List
    onHeldOverChanged: rows.carryTo(heldOver)

    Item {
        id: sheet

        x: Math.round((list.width - width) / 2)
        y: list.padding
        width: Math.min(Theme.pageWidth, list.width - 2 * list.padding)
        height: list.count * list.rowHeight

        // Shows in the gap that a held row leaves.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.lightMuted
        }
        Repeater {
            id: repeater

            model: list.rows.model

            ListRow {
                id: row

                required property int index
                required property string label
                required property string note
                required property string reorderNote
                readonly property bool held: index === list.rows.held

                objectName: "idRow:" + label
                y: held && hand.carrying ? list.heldY : index * list.rowHeight
                z: held ? 1 : 0
                width: sheet.width
                height: list.rowHeight
                enabled: !list.rows.reordering
                text: label
                message: list.rows.reordering ? reorderNote : note
                decorator: list.rows.reordering ? Theme.sizedImage("grip", [40, 60]) : Theme.image("rightarrow" + Viewport.densityClass)
                first: held || index === 0
                last: held || index === list.count - 1
                onClicked: list.tapped(index)

                Behavior on y {
                    enabled: list.rows.reordering && !row.held

                    NumberAnimation {
                        duration: Theme.fadeTime
                    }
                }

                Rectangle {
                    visible: row.held
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Qt.alpha(Theme.gold, 0.12)
                    border.width: 2
                    border.color: Theme.gold
                }
            }
        }
        MouseArea {
            id: hand

            property bool carrying: false
            // The pointer within the visible area, now and at the press, and within the row that it holds.
            property real viewY
            property real pressedAt
            property real grabbedAt

            function letGo() {
                carrying = false;
                preventStealing = false;
            }

            anchors.fill: parent
            z: 2
            visible: list.rows.reordering
            cursorShape: carrying ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: mouse => {
                // A finger needs the rest of the row to scroll a long list.
                if (list.interactive && mouse.source !== Qt.MouseEventNotSynthesized && mouse.x < width - list.gripWidth)
                    return;
                preventStealing = true;
                viewY = pressedAt = mapToItem(list, 0, mouse.y).y;
                grabbedAt = mouse.y % list.rowHeight;
                list.rows.lift(Math.floor(mouse.y / list.rowHeight));
            }
            onPositionChanged: mouse => {
                viewY = mapToItem(list, 0, mouse.y).y;
                if (list.rows.held >= 0 && Math.abs(viewY - pressedAt) > drag.threshold)
                    carrying = true;
            }
            onReleased: {
                carrying ? list.rows.drop() : list.rows.putBack();
                letGo();
            }
            onCanceled: {
                list.rows.putBack();
                letGo();
            }
        }
    }

    FrameAnimation {
        running: hand.carrying && list.edgePull !== 0 && list.interactive
        onTriggered: {
            // A late frame must not make the list leap.
            const step = list.edgePull * list.edgeSpeed * list.rowHeight * Math.min(frameTime, 0.05);
            list.contentY = Math.max(0, Math.min(list.contentHeight - list.height, list.contentY + step));
        }
    }
}
