import QtQuick
import QtQuick.Layouts
import Solvane

PanelPopUp {
    id: dialog

    required property PublishEvernoteComponent publishing

    objectName: "idPublishStartDialog"
    panelName: "idPopUpPanel2"
    title: "Publish to Evernote"
    visible: publishing.dialog === PublishEvernoteComponent.StartDialog
    onAboutToHide: publishing.cancel()
    buttons: [
        PushButton {
            objectName: "idCancel"
            kind: PushButton.Tinted
            text: "Cancel"
            onClicked: dialog.publishing.cancel()
        },
        PushButton {
            objectName: "idUpload"
            kind: PushButton.Primary
            enabled: dialog.publishing.online
            text: "Upload"
            onClicked: dialog.publishing.upload()
        }
    ]

    RowLayout {
        spacing: 12

        EvernoteLogo {}
        Heading {
            objectName: "idPublishDate"
            Layout.fillWidth: true
            color: Theme.light
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            text: dialog.publishing.chooser.label
        }
        ImageButtonSkin {
            objectName: "idChooseMonth"
            implicitWidth: 52
            picture: Theme.sizedImage("calendar", [40, 60])
            upShape: ImageButtonSkin.RectangleShape
            Accessible.name: "Choose another month"
            onClicked: dialog.publishing.chooseMonth()
        }
    }
    Paragraph {
        objectName: "idAlertMsgArea2"
        Layout.fillWidth: true
        color: dialog.publishing.online ? Theme.light : Theme.gold
        text: dialog.publishing.online ? "(Requires Evernote account. Continuing will publish a note for EACH ritual summarizing all activity for the selected month.)" : "CANNOT publish at this time as internet access is not enabled."
    }
}
