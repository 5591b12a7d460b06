import QtQuick
import QtQuick.Layouts
import Solvane

// A scrolling column layout, centred and no wider than reads well. It keeps what has the keyboard on show: the field
// being typed in, and the control that Tab or a screen reader has moved to.
ScrollArea {
    id: page

    default property alias content: column.data
    property alias spacing: column.spacing
    property real maximumWidth: Theme.pageWidth
    property real padding: Viewport.tabletMode ? Theme.largeGap : 12
    readonly property Item focusItem: Window.activeFocusItem

    function revealFocus() {
        let ancestor = focusItem;
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const top = focusItem.mapToItem(contentItem, 0, 0).y;
        const lowest = top + Math.min(focusItem.height, height / 2) + padding - height;
        contentY = Math.max(0, lowest, Math.min(contentY, top - padding));
    }

    contentHeight: column.implicitHeight + 2 * padding
    onFocusItemChanged: revealFocus()
    onHeightChanged: revealFocus()

    data: ColumnLayout {
        id: column

        parent: page.contentItem
        x: Math.round((page.width - width) / 2)
        y: page.padding
        width: Math.min(page.maximumWidth, page.width - 2 * page.padding)
        spacing: 12
    }
}
