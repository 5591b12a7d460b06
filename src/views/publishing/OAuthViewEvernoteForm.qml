import QtQuick
import QtQuick.Layouts
import Solvane

ScreenForm {
    id: form

    required property OAuthViewEvernote screen
    readonly property bool ended: screen.mode === OAuthViewEvernote.MODE_ENDED
    readonly property bool showsPage: active && screen.mode === OAuthViewEvernote.MODE_RESOURCE_OWNER_AUTHORIZATION

    active: screen.active
    title: "Evernote Authentication"
    onShowsPageChanged: page.setSource(showsPage ? "EvernoteWebView.qml" : "", {
            "screen": screen
        })

    navigationContent: ReturnButtonImageSkin {
        onClicked: form.screen.pop()
    }

    Card {
        visible: !form.showsPage
        anchors.centerIn: parent
        width: Math.min(400, parent.width - 2 * Theme.gap)
        padding: Theme.largeGap
        spacing: 12

        EvernoteLogo {
            Layout.alignment: Qt.AlignHCenter
            size: 64
        }
        Heading {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: !form.ended ? "Talking to Evernote" : form.screen.message === "" ? "Access was not granted" : "Could not sign in"
        }
        Spinner {
            objectName: "idBusy"
            visible: !form.ended
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 32
            implicitHeight: 32
        }
        Paragraph {
            objectName: "idMsg"
            visible: text !== ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkMuted
            text: form.screen.message
        }
        BackButtonImageSkin {
            visible: form.ended
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 96
            shapeColor: Theme.blue
            solid: true
            upShape: ImageButtonSkin.RectangleShape
            onClicked: form.screen.pop()
        }
    }

    Loader {
        id: page

        anchors.fill: parent
        focus: true
        onStatusChanged: {
            if (status === Loader.Error)
                Qt.callLater(() => form.screen.pageFailed("The web view is not installed")); // qmllint disable type
        }
    }
}
