/*
 * Turns what the user types into login and recovery requests, and keeps the one message that the
 * form shows. A submit leaves the screen at once, so a refusal reaches the user through a new form
 * whose data carries the text. What that form needs in order to start again is left in the shared
 * app model.
 */
#include "views/account/SignIn.h"

#include "events/LoginEvent.h"
#include "events/NotificationEvent.h"
#include "services/SHA1.h"

using namespace Qt::StringLiterals;

SignIn::SignIn(const ScreenSetup &setup) : Screen(setup)
{
    if (const auto *given = data<SignInData>())
        _given = *given;
    // A refused attempt comes back with what was typed, so that the user may correct it.
    if (_given.msg)
        _address = mobile().signInAddress.isEmpty() ? app().username.value_or(QString()) : mobile().signInAddress;
}

void SignIn::activate()
{
    // Without a refusal this sets an empty, neutral-looking line, but the tone is still Failure.
    showMessage(_given.msg.value_or(QString()), Tone::Failure);
    if (_given.msg)
        app().uiFeedbackVerbose(SyncNotice::Failed);
}

void SignIn::submit(const QString &username, const QString &password, const QString &repeated)
{
    // The repeated password counts only for a sign-up; a sign-in ignores it.
    if (!isActive() || username.isEmpty() || password.isEmpty() || (bSignup() && password != repeated))
        return;

    mobile().signInUpInProgress = true;
    // The constructor of the form that a refusal opens reads the address from here.
    mobile().signInAddress = username;
    if (bSignup())
        mobile().skipjack = true;
    // First, because a week screen that comes back into view turns its busy indicator off.
    popToFirstView(TabbedNavigator::Flip);
    app().uiFeedbackVerbose(SyncNotice::Started);
    send(LoginEvent{.type = bSignup() ? LoginEvent::SIGNUP : LoginEvent::SIGNIN,
                    .user1 = username,
                    .pass1 = SHA1::hash(password),
                    .email1 = bSignup() ? username : QString(),
                    .device1 = mobile().getCurrentDevice(),
                    .mcode1 = context().platform.deployment.MOBILE_SECRET});
}

void SignIn::compare(const QString &password, const QString &repeated)
{
    // Set before showMessage, whose signal announces this property too. While the passwords
    // differ, the present message and tone stay; once they match, the message is cleared.
    _passwordsDiffer = password != repeated;
    showMessage(_passwordsDiffer ? _message : QString(), _messageFails ? Tone::Failure : Tone::Neutral);
}

void SignIn::forgotPassword(const QString &username)
{
    if (!username.contains(u'@')) {
        showMessage(u"Please indicate the email (username) you used to create your account."_s, Tone::Failure);
        return;
    }
    showMessage(u"A password recovery email has been sent to "_s + username);
    // Connected before the request goes out, so that no answer is missed. A second request must
    // not connect again, or the slot would run twice for each change.
    connect(&mobile(), &MobileAppDataModel::serverMessageChanged, this, &SignIn::showRecoveryAnswer,
            Qt::UniqueConnection);
    send(NotificationEvent{.type = NotificationEvent::EMAILFORGOTPASSWORD, .newemail = username});
}

// With the address cleared, a form opened by a refusal falls back to the account's username.
void SignIn::relogin()
{
    // A refusal of the stored credentials is about their address.
    mobile().signInAddress.clear();
    send(LoginEvent{.type = LoginEvent::SIGNINDB, .bForceTry = true, .bUserForcedTry = true});
}

void SignIn::showRecoveryAnswer()
{
    // The whole text has to match; an answer worded in any other way shows as a failure.
    const bool sent = mobile().serverMessage() == u"Password recovery email has been sent.";
    showMessage(mobile().serverMessage(), sent ? Tone::Neutral : Tone::Failure);
}

void SignIn::showMessage(const QString &message, Tone tone)
{
    _message = message;
    _messageFails = tone == Tone::Failure;
    emit messagesChanged();
}
