import QtQuick
import Solvane

// The mark of one ritual on one day, for those who cannot look at it and for a tap. `PearlGrid` draws it.
PearlCell {
    id: cell

    required property int index
    required property string label
    required property bool heading
    required property int rowHeight
    property string day

    signal clicked

    objectName: "idPearl:" + label + ", " + day
    row: index
    width: Viewport.pearlSizeWeek
    height: rowHeight
    visible: rowHeight > 0
    Accessible.role: Accessible.Button
    Accessible.ignored: heading
    Accessible.name: label + ", " + day
    Accessible.onPressAction: clicked()
}
