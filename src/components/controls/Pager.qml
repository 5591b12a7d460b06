import QtQuick
import QtQuick.Layouts
import Solvane

// A label between the arrows that page it.
RowLayout {
    id: pager

    property alias text: label.text
    property alias labelName: label.objectName
    property int fontSize: 16

    signal paged(bool forward)

    spacing: 0

    PreviousArrowButtonImageSkin {
        onClicked: pager.paged(false)
    }
    PlainText {
        id: label

        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        font.pixelSize: pager.fontSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
    NextArrowButtonImageSkin {
        onClicked: pager.paged(true)
    }
}
