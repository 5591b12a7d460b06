import QtQuick
import QtQuick.Layouts
import Solvane

PanelPopUp {
    id: dialog

    required property PublishEvernoteComponent publishing
    readonly property MonthChooser chooser: publishing.chooser

    objectName: "idAlertDateChoice"
    panelName: "idPopUpPanel3"
    title: "Choose a month"
    visible: publishing.dialog === PublishEvernoteComponent.MonthDialog
    onAboutToHide: publishing.monthChosen(false)
    buttons: PushButton {
        objectName: "idDone"
        kind: PushButton.Primary
        text: "Done"
        onClicked: dialog.publishing.monthChosen(true)
    }

    RowLayout {
        objectName: "idMonthChooser"
        spacing: Theme.smallGap

        SpinnerList {
            objectName: "idMonthWheel"
            Layout.fillWidth: true
            Layout.preferredWidth: 180
            model: dialog.chooser.months
            selectedIndex: dialog.chooser.monthIndex
            Accessible.name: "Month"
            onPicked: index => dialog.chooser.monthIndex = index
        }
        SpinnerList {
            objectName: "idYearWheel"
            Layout.fillWidth: true
            model: dialog.chooser.years
            selectedIndex: dialog.chooser.yearIndex
            Accessible.name: "Year"
            onPicked: index => dialog.chooser.yearIndex = index
        }
    }
    Heading {
        objectName: "idPublishDate2"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.light
        text: dialog.chooser.label
    }
}
