#pragma once

#include "navigation/Screen.h"

class ViewQuillonSurveys : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit ViewQuillonSurveys(const ScreenSetup &setup) : Screen(setup) {}
};
