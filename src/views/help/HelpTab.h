#pragma once

#include "navigation/Screen.h"

class HelpTab : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit HelpTab(const ScreenSetup &setup) : Screen(setup) {}
};
