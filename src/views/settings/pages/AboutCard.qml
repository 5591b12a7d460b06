import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property FeedbackPages page

    signal surveysWanted

    RowLayout {
        spacing: 12

        Image {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            source: Theme.image("appicon_256")
            mipmap: true
        }

        ColumnLayout {
            spacing: 0

            Paragraph {
                objectName: "idVersion"
                Layout.fillWidth: true
                text: card.page.strVersion
                font.pixelSize: 14
                font.bold: true
            }

            CardNote {
                objectName: "idHackOS"
                text: card.page.operatingSystem
            }
        }
    }

    CardDivider {}

    Paragraph {
        objectName: "idVersionHistory"
        Layout.fillWidth: true
        text: card.page.versionHistory
        font.pixelSize: 13
        lineHeight: 1
    }

    CardDivider {}

    ListRow {
        objectName: "idGroupQL"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.smallGap
        Layout.bottomMargin: -Theme.smallGap
        horizontalPadding: 4
        first: true
        last: true
        text: "Quillon Surveys"
        message: "Also from the maker of Solvane"
        iconSource: Theme.image("logobwglow64")
        onClicked: card.surveysWanted()
    }
}
