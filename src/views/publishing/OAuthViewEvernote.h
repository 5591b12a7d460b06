#pragma once

#include "navigation/Screen.h"

class OAuthViewEvernote : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit OAuthViewEvernote(const ScreenSetup &setup) : Screen(setup) {}
};
