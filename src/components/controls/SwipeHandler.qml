import QtQuick

// Reports swipes over its parent, by finger or mouse. A swipe never counts as a tap on what it began on.
DragHandler {
    property bool vertical: false
    property point travel
    // Where the last swipe began, in the window.
    property point origin

    signal swipedLeft
    signal swipedRight
    signal swipedUp
    signal swipedDown

    target: null
    yAxis.enabled: vertical
    dragThreshold: 20
    onCentroidChanged: {
        if (active) {
            origin = centroid.scenePressPosition;
            travel = Qt.point(centroid.scenePosition.x - origin.x, centroid.scenePosition.y - origin.y);
        }
    }
    onActiveChanged: {
        if (active)
            centroidChanged();
        else if (Math.abs(travel.x) > Math.abs(travel.y))
            travel.x < 0 ? swipedLeft() : swipedRight();
        else if (vertical)
            travel.y < 0 ? swipedUp() : swipedDown();
    }
}
