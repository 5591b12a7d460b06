import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Solvane

// An explanation that points at its `parent`, from the side with more room. Any tap closes it.
PopUp {
    id: callout

    default property alias content: texts.data
    property bool above: false
    readonly property int arrowSize: 14
    readonly property int screenWidth: Viewport.width

    x: parent.width + Theme.smallGap - width
    y: above ? -height - arrowSize / 2 : parent.height + arrowSize / 2
    width: Math.min(Viewport.portraitMode ? 380 : 520, Viewport.width - 2 * margins)
    margins: 12
    spokenName: "Explanation"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
    onAboutToShow: above = parent.mapToItem(null, 0, parent.height / 2).y > Viewport.height / 2
    // The turn may take its button out of sight.
    onScreenWidthChanged: close()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.width: 2
        border.color: Theme.blue

        Rectangle {
            z: -1
            x: (callout.parent.width - width) / 2 - callout.x
            y: (callout.above ? callout.height : 0) - height / 2
            width: callout.arrowSize
            height: width
            rotation: 45
            color: Theme.blue
        }
    }
    contentItem: AbstractButton {
        id: closer

        padding: Theme.gap
        implicitHeight: implicitContentHeight + 2 * padding
        focusPolicy: Qt.NoFocus
        Accessible.name: "Close the explanation"
        onClicked: callout.close()

        // Qt's buttons do nothing on a screen reader's Press unless told.
        function accessiblePressAction() {
            if (closer.enabled)
                closer.clicked();
        }

        contentItem: RowLayout {
            spacing: 12

            Image {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                source: Theme.image("info_20_B")
                mipmap: true
            }
            ColumnLayout {
                id: texts

                spacing: Theme.smallGap
            }
        }
    }
}
