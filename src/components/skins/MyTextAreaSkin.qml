import QtQuick
import QtQuick.Controls.Basic
import Solvane

// A text area of a fixed height, in which a long text scrolls.
FocusScope {
    id: skin

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias readOnly: area.readOnly

    implicitWidth: 200
    implicitHeight: 88

    FieldGround {
        anchors.fill: parent
        focused: area.activeFocus
    }
    ScrollArea {
        anchors.fill: parent
        anchors.margins: 2

        TextArea.flickable: TextArea {
            id: area

            focus: true
            padding: 10
            leftPadding: 10
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            placeholderTextColor: Theme.inkMuted
            selectionColor: Theme.blue
            font.family: Theme.textFont
            font.pixelSize: 15
            Accessible.name: skin.Accessible.name
            // The Tab key moves on, as it does from any other field, rather than putting a tab into the text.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        }
    }
}
