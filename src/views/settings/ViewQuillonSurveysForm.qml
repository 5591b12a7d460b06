import QtQuick
import QtQuick.Layouts
import Solvane

ScreenForm {
    id: form

    required property ViewQuillonSurveys screen
    readonly property bool stacked: screen.currentState === LayoutState.PortraitPhone
    readonly property bool narrow: screen.panelWidth < 200
    // Lying down, a screen has too little height to put the picture first.
    readonly property bool pictureLast: !Viewport.portraitMode

    active: screen.active
    title: "Quillon Surveys"

    navigationContent: ReturnButtonImageSkin {
        onClicked: form.screen.pop()
    }

    ScrollArea {
        anchors.fill: parent
        contentHeight: promo.height + panels.height + 3 * Theme.gap

        Image {
            id: promo

            objectName: "idPromo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap + (form.pictureLast ? panels.height + Theme.gap : 0)
            width: form.screen.promoWidth
            source: Theme.image("quillon_promo")
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        Grid {
            id: panels

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap + (form.pictureLast ? 0 : promo.height + Theme.gap)
            columns: form.stacked ? 1 : 3
            spacing: Theme.gap

            Card {
                objectName: "idLogoPanel"
                width: form.screen.panelWidth
                height: form.stacked ? implicitHeight : infoPanel.height

                GridLayout {
                    Layout.fillHeight: false
                    columns: form.stacked ? 2 : 1
                    columnSpacing: Theme.gap
                    rowSpacing: 12

                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: form.stacked ? 40 : 64
                        Layout.preferredHeight: Layout.preferredWidth
                        source: Theme.image("logobwglow64")
                        mipmap: true
                    }

                    Heading {
                        Layout.fillWidth: true
                        text: "It's good to question."
                        wrapMode: Text.Wrap
                        horizontalAlignment: form.stacked ? Text.AlignLeft : Text.AlignHCenter
                    }
                }
            }

            Card {
                id: infoPanel

                width: form.screen.panelWidth
                padding: form.narrow ? 12 : Theme.gap

                Paragraph {
                    objectName: "idInfo"
                    Layout.fillWidth: true
                    text: form.screen.info
                    font.pixelSize: form.narrow ? 13 : 15
                    lineHeight: 1
                }
            }

            Card {
                width: form.screen.panelWidth
                height: form.stacked ? implicitHeight : infoPanel.height

                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: Theme.smallGap

                    PushButton {
                        objectName: "idStoreLink"
                        Layout.fillWidth: true
                        horizontalPadding: 4
                        text: "Get the app"
                        Accessible.role: Accessible.Link
                        onClicked: form.screen.openStorePage()
                    }

                    PushButton {
                        objectName: "idSiteLink"
                        Layout.fillWidth: true
                        horizontalPadding: 4
                        kind: PushButton.Primary
                        text: "Browse surveys"
                        Accessible.role: Accessible.Link
                        onClicked: form.screen.openWebSite()
                    }
                }
            }
        }
    }
}
