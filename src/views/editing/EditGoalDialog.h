#pragma once

#include "navigation/Screen.h"

class MobileGoalsPresenter;

class EditGoalDialog : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditGoalDialog(const ScreenSetup &setup, MobileGoalsPresenter &) : Screen(setup) {}
};
