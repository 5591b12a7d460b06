import QtQuick
import Solvane

PlainText {
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.1
}
