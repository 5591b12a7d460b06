#pragma once

#include "navigation/Screen.h"

/// The form that signs in or up. It does not wait for the answer: a refusal comes back as a new form with a message.
class SignIn : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool bSignup READ bSignup CONSTANT)
    Q_PROPERTY(bool offersRelogin READ offersRelogin CONSTANT)
    /// What the form opens with in its address field: after a refusal, the address that was refused.
    Q_PROPERTY(QString address MEMBER _address CONSTANT)
    /// About the attempt before, or about a forgotten password.
    Q_PROPERTY(QString message MEMBER _message NOTIFY messagesChanged)
    /// Whether the message tells of something that went wrong.
    Q_PROPERTY(bool messageFails MEMBER _messageFails NOTIFY messagesChanged)
    Q_PROPERTY(bool passwordsDiffer MEMBER _passwordsDiffer NOTIFY messagesChanged)

public:
    explicit SignIn(const ScreenSetup &setup);

    [[nodiscard]] bool bSignup() const { return _given.type == SignInData::SIGNUP; }
    /// After a refusal, and only with an account on the device, whose credentials were kept when it signed in.
    [[nodiscard]] bool offersRelogin() const { return _given.msg && !bSignup() && app().username; }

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
    enum class Tone { Neutral, Failure };

    void showMessage(const QString &message, Tone tone = Tone::Neutral);
    void showRecoveryAnswer();

    SignInData _given;
    QString _address;
    QString _message;
    bool _messageFails = false;
    bool _passwordsDiffer = false;
};
