#pragma once

#include "navigation/Screen.h"

class SignUp : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit SignUp(const ScreenSetup &setup) : Screen(setup) {}
};
