import QtQuick
import Solvane

TopicListForm {
    id: form

    required property EditSettings screen

    topicList: screen
    title: "Settings"
    listName: "idSettingsList"

    actionContent: ImageButtonSkin {
        objectName: "idSignin"
        picture: Theme.sizedImage("signin", [40, 60])
        Accessible.name: "Sign up or sign in"
        onClicked: form.screen.signIn()
    }
}
