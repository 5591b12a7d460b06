import QtQuick
import QtQuick.Layouts
import Solvane

ScreenForm {
    id: form

    required property SignIn screen
    // A phone that lies down has no height for one field above the other.
    readonly property bool wide: screen.currentState === LayoutState.LandscapePhone

    function submit() {
        screen.submit(username.text, password.text, repeated.text);
    }

    active: screen.active
    title: screen.bSignup ? "Sign Up" : "Sign In"

    navigationContent: ReturnButtonImageSkin {
        onClicked: form.screen.pop()
    }

    ScrollPage {
        anchors.fill: parent
        maximumWidth: form.wide ? Theme.pageWidth : 420

        Card {
            Layout.fillWidth: true

            GridLayout {
                Layout.bottomMargin: 4
                columns: form.wide ? 3 : 1
                columnSpacing: 12
                rowSpacing: 12

                SignInField {
                    id: username

                    name: "idUsername"
                    caption: "Email (username)"
                    text: form.screen.address
                    onAccepted: form.submit()
                }

                SignInField {
                    id: password

                    name: "idPass1"
                    caption: "Password"
                    secret: true
                    onAccepted: form.submit()
                }

                SignInField {
                    id: repeated

                    name: "idPass2"
                    visible: form.screen.bSignup
                    caption: "Password again"
                    secret: true
                    onTextChanged: form.screen.compare(password.text, text)
                    onAccepted: form.submit()
                }
            }

            // The messages stand below the fields, which so keep their place while the user types.
            CardDivider {
                objectName: "idLine"
                visible: form.screen.message !== "" || form.screen.passwordsDiffer
            }

            Paragraph {
                objectName: "idMsg"
                visible: text !== ""
                Layout.fillWidth: true
                text: form.screen.message
                color: form.screen.messageFails ? Theme.danger : Theme.ink
                font.pixelSize: 14
                font.bold: true
                lineHeight: 1
                Accessible.role: Accessible.AlertMessage
            }

            Paragraph {
                objectName: "idMsg2"
                visible: form.screen.passwordsDiffer
                Layout.fillWidth: true
                text: "Passwords do not match"
                color: Theme.danger
                font.pixelSize: 14
                font.bold: true
            }

            PushButton {
                objectName: form.screen.bSignup ? "idSignup" : "idSignin"
                enabled: !form.screen.passwordsDiffer
                Layout.fillWidth: true
                Layout.topMargin: 4
                kind: PushButton.Primary
                text: form.title
                onClicked: form.submit()
            }

            CardDivider {
                objectName: "idLine2"
                visible: !form.screen.bSignup
                Layout.topMargin: Theme.smallGap
                Layout.bottomMargin: 0
            }

            GridLayout {
                visible: !form.screen.bSignup
                Layout.bottomMargin: -Theme.smallGap
                columns: form.wide ? 2 : 1
                rowSpacing: 0

                LinkButtonSkin {
                    objectName: "idForgotPass"
                    Layout.fillWidth: true
                    text: "Forgot your password?"
                    color: Theme.blue
                    onClicked: form.screen.forgotPassword(username.text)
                }

                LinkButtonSkin {
                    objectName: "idRelogin"
                    visible: form.screen.offersRelogin
                    Layout.fillWidth: true
                    text: "Try my saved sign-in again"
                    color: Theme.blue
                    onClicked: form.screen.relogin()
                }
            }
        }
    }
}
