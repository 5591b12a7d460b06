pragma ComponentBehavior: Bound
import QtQuick
import Solvane

// A ring of pearls that turns while it is visible.
Item {
    id: spinner

    implicitWidth: 16
    implicitHeight: 16
    Accessible.role: Accessible.Animation
    Accessible.name: "Busy"

    Repeater {
        model: 8

        Rectangle {
            required property int index

            width: spinner.width / 5
            height: width
            radius: width / 2
            x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
            y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
            color: Theme.gold
            opacity: (index + 1) / 8
        }
    }

    RotationAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
