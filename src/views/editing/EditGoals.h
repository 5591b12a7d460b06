#pragma once

#include "navigation/Screen.h"

class MobileGoalsPresenter;

class EditGoals : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditGoals(const ScreenSetup &setup, MobileGoalsPresenter &) : Screen(setup) {}
};
