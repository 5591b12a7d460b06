import QtQuick
import Solvane

PlainText {
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
