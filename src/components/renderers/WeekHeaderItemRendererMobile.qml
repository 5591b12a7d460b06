import QtQuick
import Solvane

PushButton {
    property bool today: false

    implicitWidth: Viewport.pearlSizeWeek
    implicitHeight: 30
    leftInset: 2
    rightInset: 2
    horizontalPadding: 0
    font.pixelSize: 14
    kind: today ? PushButton.Primary : PushButton.Tinted
    Accessible.description: "Fills up the rest days until this day"
}
