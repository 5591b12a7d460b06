#pragma once

#include "navigation/Screen.h"

class SignIn : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit SignIn(const ScreenSetup &setup) : Screen(setup) {}
};
