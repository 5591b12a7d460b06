pragma Singleton
import QtQuick
import Solvane

// The colours, fonts and measures that every layout shares.
QtObject {
    readonly property color background: "#28377C"
    readonly property color bar: "#1D2960"
    readonly property color gold: "#F6B91E"
    readonly property color blue: "#2F7DE1"
    readonly property color danger: "#D23F3A"

    // On the background and the bars
    readonly property color light: "#FFFFFF"
    readonly property color lightMuted: "#B9C1E8"
    readonly property color tint: "#24FFFFFF"

    // On cards
    readonly property color card: "#FFFFFF"
    readonly property color ink: "#1F2547"
    readonly property color inkMuted: "#646B92"
    readonly property color field: "#F0F2FA"
    readonly property color line: "#DDE0EF"

    readonly property string textFont: "Vudoroze"
    readonly property string titleFont: "Vudoroze2"

    readonly property int smallGap: 8
    readonly property int gap: 16
    readonly property int largeGap: 24
    readonly property int radius: 10
    readonly property int controlHeight: 44
    readonly property int barHeight: Viewport.tabletMode || Viewport.portraitMode ? 56 : 48
    readonly property int pageWidth: 640
    readonly property int fadeTime: 120

    function image(name: string): string {
        return "qrc:/assets/images/" + name + ".png";
    }

    // Of a picture that comes in several sizes, smallest first, the one for the screen's density.
    function sizedImage(name: string, sizes: var): string {
        return image(name + "_" + sizes[Math.min(sizes.length - 1, Viewport.densityClass / 80 - 2)]);
    }
}
