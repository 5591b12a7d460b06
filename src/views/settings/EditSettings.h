#pragma once

#include "navigation/Screen.h"

class EditSettings : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit EditSettings(const ScreenSetup &setup) : Screen(setup) {}
};
