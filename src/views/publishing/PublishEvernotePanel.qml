import QtQuick
import QtQuick.Layouts
import Solvane

// The publish panel among the ritual's texts: the latest word of the run, and the three pop-ups.
Card {
    id: panel

    required property PublishEvernoteComponent publishing

    objectName: "idPublishEvernote"

    RowLayout {
        spacing: 12

        EvernoteLogo {
            size: 32
        }
        Paragraph {
            objectName: "idMsgArea"
            Layout.fillWidth: true
            text: panel.publishing.log.headline || "Publish to Evernote"
        }
        Spinner {
            visible: panel.publishing.running
            implicitWidth: 20
            implicitHeight: 20
        }
    }

    PublishStartDialog {
        publishing: panel.publishing
    }
    PublishMonthDialog {
        publishing: panel.publishing
    }
    PublishProgress {
        log: panel.publishing.log
    }
}
