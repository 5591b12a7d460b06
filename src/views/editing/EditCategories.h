#pragma once

#include "navigation/Screen.h"

class MobileGoalsPresenter;

class EditCategories : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditCategories(const ScreenSetup &setup, MobileGoalsPresenter &) : Screen(setup) {}
};
