import QtQuick
import QtQuick.Layouts
import Solvane

ScreenForm {
    id: form

    required property SignUp screen
    readonly property bool sideBySide: screen.currentState === LayoutState.LandscapeTablet

    active: screen.active
    title: "Sign Up/In"

    actionContent: LinkButtonSkin {
        objectName: "idSkip"
        height: Theme.controlHeight
        horizontalPadding: Theme.gap
        text: "Skip"
        color: Theme.gold
        onClicked: form.screen.skip()
    }

    ScrollPage {
        id: page

        anchors.fill: parent
        maximumWidth: form.sideBySide ? 1100 : Theme.pageWidth

        GridLayout {
            columns: form.sideBySide ? 2 : 1
            columnSpacing: Theme.largeGap
            rowSpacing: 12

            Card {
                objectName: "idControls"
                Layout.fillWidth: !form.sideBySide
                Layout.fillHeight: form.sideBySide
                Layout.preferredWidth: 270

                Item {
                    visible: form.sideBySide
                    Layout.fillHeight: true
                }

                Image {
                    objectName: "idImage"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Viewport.tabletMode ? 112 : 56
                    Layout.preferredHeight: Layout.preferredWidth
                    source: Theme.image("appicon_256")
                    mipmap: true
                }

                Heading {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    text: "Take your pearls with you"
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }

                GridLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 400
                    columns: form.sideBySide ? 1 : 2
                    columnSpacing: Theme.smallGap
                    rowSpacing: Theme.smallGap

                    PushButton {
                        objectName: "idSignup"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        kind: PushButton.Primary
                        text: "Sign Up"
                        onClicked: form.screen.signUp()
                    }

                    PushButton {
                        objectName: "idSignin"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        text: "Sign In"
                        onClicked: form.screen.signIn()
                    }
                }

                CardNote {
                    objectName: "idPrivacy"
                    Layout.topMargin: 4
                    text: "With an account, your email address, rituals and pearls are kept on the server. Without one, they stay on this device."
                    horizontalAlignment: Text.AlignHCenter
                }

                LinkButtonSkin {
                    objectName: "idViewPrivacy"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: -Theme.smallGap
                    Layout.bottomMargin: -Theme.smallGap
                    text: "Privacy policy"
                    color: Theme.blue
                    onClicked: form.screen.viewPrivacy()
                }

                Item {
                    visible: form.sideBySide
                    Layout.fillHeight: true
                }
            }

            SignupFeatures {
                objectName: "signupFeatures"
                Layout.fillWidth: true
                Layout.preferredHeight: form.sideBySide ? page.height - 2 * page.padding : 450
                portraitMode: Viewport.portraitMode
            }
        }
    }
}
