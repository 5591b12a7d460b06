pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// The day letters over the seven columns. A tap on one fills up the week to that day.
Row {
    id: header

    required property WeekGrid grid
    required property int todayColumn

    function itemAt(index: int): Item {
        return letterRepeater.itemAt(index);
    }

    Repeater {
        id: letterRepeater

        model: 7

        WeekHeaderItemRendererMobile {
            required property int index

            objectName: "idDayLetter" + (index + 1)
            // The arrow keys reach it within the grid, which is one stop of the Tab key.
            focusPolicy: Qt.NoFocus
            text: header.grid.letters[index]
            today: header.todayColumn === index + 1
            onClicked: header.grid.fillUp(index + 1)
        }
    }
}
