import QtQuick
import QtQuick.Layouts

Image {
    property int size: 48

    Layout.preferredWidth: size
    Layout.preferredHeight: size
    source: "qrc:/assets/evimages/notebook_128.png"
    fillMode: Image.PreserveAspectFit
    mipmap: true
    Accessible.ignored: true
}
