import QtQuick

// One row of a SpinnerList, and the parent of the renderer that draws it.
Loader {
    required property int index
    required property var modelData
}
