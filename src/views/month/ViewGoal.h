#pragma once

#include "navigation/Screen.h"

class MobileGoalsPresenter;

class ViewGoal : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    ViewGoal(const ScreenSetup &setup, MobileGoalsPresenter &) : Screen(setup) {}
};
