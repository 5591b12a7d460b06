#pragma once

#include "navigation/Screen.h"

class HelpSettingsDetails : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit HelpSettingsDetails(const ScreenSetup &setup) : Screen(setup) {}
};
