import QtQuick
import Solvane

ListFrame {
    id: form

    required property EditGoals screen

    listScreen: screen
    title: "Rituals"
    listName: "idGoalListEdit"
    addName: "addGoal"
    listVisible: screen.currentState !== LayoutState.NoRituals

    NoRitualsPanel {
        visible: !form.listVisible
        advice: "Tap the plus at the top to add your first."
    }

    MessagePopUp {
        id: message

        width: Math.min(300, form.width - 20)
        height: Math.min(400, form.height - 30)
        panelFills: true
        owner: form
        title: "Signing In to Server in Progress..."
        text: "Please wait a minute and try again before creating a new ritual. Server login still in progress..."
    }

    Connections {
        target: form.screen

        function onAddRefused() {
            message.open();
        }
    }
}
