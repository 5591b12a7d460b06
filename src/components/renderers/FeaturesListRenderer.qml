import QtQuick
import Solvane

// The card of one feature, for a dark ground.
Column {
    id: card

    required property var feature

    spacing: 6

    Heading {
        width: parent.width
        text: card.feature.name
        color: Theme.gold
        font.pixelSize: 17
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        width: parent.width
        // Room for two lines, so that the pictures of a row line up.
        height: Math.max(implicitHeight, 46)
        text: card.feature.message
        color: Theme.light
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
    }
    FeaturePicture {
        objectName: "idImage"
        width: parent.width
        stem: card.feature.image
        smallSize: card.feature.smallsize ?? 0
        largeSize: card.feature.largesize ?? 0
        Accessible.name: card.feature.name
    }
}
