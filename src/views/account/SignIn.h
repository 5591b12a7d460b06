#pragma once

#include "navigation/Screen.h"

/// The form that signs in or up. It does not wait for the answer: a refusal comes back as a new form with a message.
class SignIn : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool bSignup READ bSignup CONSTANT)
    Q_PROPERTY(bool offersRelogin READ offersRelogin CONSTANT)
    /// About the attempt before, or about a forgotten password.
    Q_PROPERTY(QString message MEMBER _message NOTIFY messagesChanged)
    Q_PROPERTY(bool passwordsDiffer MEMBER _passwordsDiffer NOTIFY messagesChanged)

public:
    explicit SignIn(const ScreenSetup &setup);

    [[nodiscard]] bool bSignup() const { return _given.type == SignInData::SIGNUP; }
    [[nodiscard]] bool offersRelogin() const { return _given.msg && !bSignup(); }

    /// Signs in or up, unless a field is empty or, to sign up, the passwords differ.
    Q_INVOKABLE void submit(const QString &username, const QString &password, const QString &repeated);
    /// The repeated password has changed.
    Q_INVOKABLE void compare(const QString &password, const QString &repeated);
    Q_INVOKABLE void forgotPassword(const QString &username);
    /// Tries the stored credentials again.
    Q_INVOKABLE void relogin();

signals:
    void messagesChanged();

protected:
    void activate() override;

private:
    void showMessage(const QString &message);
    void showRecoveryAnswer() { showMessage(mobile().serverMessage()); }

    SignInData _given;
    QString _message;
    bool _passwordsDiffer = false;
};
