import QtQuick
import Solvane

// The mark of one ritual on one day, for a tap and the keyboard. `PearlGrid` draws it, and its reader says it.
PearlCell {
    id: cell

    required row
    required property string label
    required property bool heading
    required property int rowHeight
    property string day

    objectName: "idPearl:" + label + ", " + day
    width: Viewport.pearlSizeWeek
    height: rowHeight
    visible: rowHeight > 0
    Accessible.role: Accessible.Button
    Accessible.ignored: heading
}
