// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Solvane

// A wheel of entries, which the keys and screen readers turn as a spin box whose value is the entry's place. It only
// asks: bind `selectedIndex`, and change its source in `onPicked`.
T.SpinBox {
    id: wheel

    property alias model: list.model
    property int selectedIndex: 0
    property int rowHeight: 36
    property int visibleRows: 3
    // The entry in the middle, also while the wheel still turns.
    readonly property alias shownIndex: list.currentIndex
    // What a screen reader reads as the range of the value.
    readonly property int minimumValue: from
    readonly property int maximumValue: to
    // Draws the entry of its parent, a SpinnerRow.
    property Component renderer: PlainText {
        text: (parent as SpinnerRow).modelData
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Category names are the user's.
        elide: Text.ElideRight
    }

    // The user has turned the wheel to another entry, or tapped one.
    signal picked(int index)

    function pick(index: int) {
        if (index !== selectedIndex && index >= 0 && index < list.count)
            picked(index);
        showSelection();
    }

    function showSelection() {
        list.currentIndex = selectedIndex;
        value = Qt.binding(() => wheel.selectedIndex);
    }

    implicitWidth: 120
    implicitHeight: rowHeight * visibleRows
    focusPolicy: Qt.StrongFocus
    from: 0
    to: Math.max(0, list.count - 1)
    value: selectedIndex
    editable: false
    onSelectedIndexChanged: showSelection()
    // A screen reader sets the value, or steps it.
    onValueChanged: if (value !== selectedIndex)
        pick(value)
    // As the wheel stands: up is the entry above.
    Keys.onUpPressed: pick(selectedIndex - 1)
    Keys.onDownPressed: pick(selectedIndex + 1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            pick(event.key === Qt.Key_Home ? 0 : list.count - 1);
            event.accepted = true;
        }
    }

    background: FieldGround {
        focused: wheel.visualFocus

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 8
            height: wheel.rowHeight
            radius: 6
            color: Qt.alpha(Theme.gold, 0.35)
        }
    }
    contentItem: ListView {
        id: list

        function centre() {
            wheel.showSelection();
            positionViewAtIndex(currentIndex, ListView.Center);
        }

        clip: true
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (height - wheel.rowHeight) / 2
        preferredHighlightEnd: preferredHighlightBegin + wheel.rowHeight
        highlightMoveDuration: Theme.fadeTime
        boundsBehavior: Flickable.StopAtBounds
        onMovementEnded: wheel.pick(currentIndex)
        onCountChanged: Qt.callLater(centre) // qmllint disable type
        onModelChanged: Qt.callLater(centre) // qmllint disable type

        delegate: SpinnerRow {
            id: row

            // Within a mouse area, "wheel" is that area's signal.
            function pick() {
                wheel.pick(index);
            }

            objectName: "idEntry" + index
            width: list.width
            height: wheel.rowHeight
            opacity: ListView.isCurrentItem ? 1 : 0.55
            sourceComponent: wheel.renderer

            MouseArea {
                anchors.fill: parent
                onClicked: row.pick()
            }
        }
    }
}
