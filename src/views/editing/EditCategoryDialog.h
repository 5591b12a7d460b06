#pragma once

#include "navigation/Screen.h"

class MobileGoalsPresenter;

class EditCategoryDialog : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditCategoryDialog(const ScreenSetup &setup, MobileGoalsPresenter &) : Screen(setup) {}
};
