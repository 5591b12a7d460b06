import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Solvane

// The base of all pop-ups: modal, centred on the window, and closed by Back or Escape. One that takes the focus keeps
// the keyboard within it, beginning at its first control, and gives it back on closing to where it stood before.
Popup {
    id: popup

    // Unset, the pop-up has no ground of its own.
    property var backgroundColor
    property real backgroundAlpha: 1
    // The form that the pop-up belongs to. It closes when that is left.
    property ScreenForm owner
    readonly property bool abandoned: owner !== null && !owner.active
    // What a screen reader calls the pop-up.
    property string spokenName
    // Where the keyboard stood when the pop-up opened, and whether it had come there by keys: the ring shows where the
    // keyboard goes only for those who use it.
    property Item focusBefore: null
    property int reasonBefore: Qt.OtherFocusReason

    function takeFocus() {
        const frame = contentItem.parent;
        const first = frame.nextItemInFocusChain(true);
        let inside = first;
        while (inside && inside !== frame)
            inside = inside.parent;
        if (inside)
            give(first, reasonBefore);
        else
            frame.forceActiveFocus();
    }

    // Also to an item that Qt has given it back to already, without the ring.
    function give(item: Item, reason: int) {
        item.forceActiveFocus(reason);
        if (item instanceof T.Control)
            (item as T.Control).focusReason = reason;
    }

    // A pop-up that closes as its screen is left gives nothing back to the screen that is going.
    function onActiveForm(item: Item): bool {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor instanceof ScreenForm)
                return (ancestor as ScreenForm).active;
        }
        return true;
    }

    // A pop-up that opened while this one was closing keeps the keyboard.
    function anotherHasFocus(): bool {
        const overlay = parent as Item;
        let item = overlay?.Window.activeFocusItem ?? null;
        while (item && item.parent !== overlay)
            item = item.parent;
        return item !== null && item !== contentItem.parent;
    }

    function nameFrame() {
        contentItem.parent.Accessible.name = spokenName;
    }

    parent: T.Overlay.overlay
    x: Math.round((Viewport.width - width) / 2)
    y: Math.round((Viewport.height - height) / 2)
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onAbandonedChanged: if (abandoned) close()
    onSpokenNameChanged: nameFrame()
    Component.onCompleted: nameFrame()
    onAboutToShow: {
        const window = (parent as Item)?.Window.window ?? null;
        focusBefore = window ? window.activeFocusItem : null;
        const reason = (focusBefore as T.Control)?.focusReason ?? Qt.OtherFocusReason;
        reasonBefore = [Qt.TabFocusReason, Qt.BacktabFocusReason].includes(reason) ? Qt.TabFocusReason : Qt.OtherFocusReason;
    }
    onVisibleChanged: if (visible && focus)
        takeFocus()
    onClosed: {
        if (focus && focusBefore && focusBefore.visible && focusBefore.enabled && onActiveForm(focusBefore) && !anotherHasFocus())
            give(focusBefore, reasonBefore);
        focusBefore = null;
    }

    background: ProgressPopUpSkin {
        fill: popup.backgroundColor
        fillAlpha: popup.backgroundAlpha
    }
    T.Overlay.modal: Rectangle {
        color: "#B00D1233"

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.fadeTime
            }
        }
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.fadeTime
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: Theme.fadeTime
        }
    }
}
