#pragma once

#include "navigation/Screen.h"

class MobileGoalsPresenter;

class EditSettingsDetails : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditSettingsDetails(const ScreenSetup &setup, MobileGoalsPresenter &) : Screen(setup) {}
};
