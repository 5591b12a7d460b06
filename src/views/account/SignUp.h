#pragma once

#include "navigation/Screen.h"

/// Shows what an account brings, and lets the user sign in, sign up or go on without one.
class SignUp : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    using Screen::Screen;

    Q_INVOKABLE void signIn() { push({ScreenId::SignIn, SignInData{SignInData::SIGNIN}}); }
    Q_INVOKABLE void signUp() { push({ScreenId::SignIn, SignInData{SignInData::SIGNUP}}); }
    /// From now on this screen comes only when the user asks for it.
    Q_INVOKABLE void skip();
    Q_INVOKABLE void viewPrivacy();
};
