/*
 * Shows the mail settings that the presenter holds in `notifyVO`, and sends each request as an
 * event without waiting for its result. When the presenter tells of a change, the page rereads
 * everything from there. Passing messages leave through a signal of the presenter, not through
 * `changed`.
 */
#include "views/settings/pages/EmailPage.h"

#include "events/NotificationEvent.h"
#include "presenter/MobileGoalsPresenter.h"

using namespace Qt::StringLiterals;

EmailPage::EmailPage(const Context &context, MobileGoalsPresenter &viewadapter)
    : SettingsPage(context), _viewadapter(viewadapter)
{
    // Whatever the server answered, the wish in `_asked` is over, so the switch falls back to what
    // the account has.
    connect(&viewadapter, &MobileGoalsPresenter::notifyVOChange, this, [this] {
        _asked.reset();
        emit changed();
    });
}

QString EmailPage::address() const
{
    return _viewadapter.notifyVO.email;
}

bool EmailPage::isOn() const
{
    // With mails off in the account and a request to turn them on under way, this gives true;
    // after the next change notice it gives the account's value again.
    return _asked.value_or(_viewadapter.notifyVO.emailenabled);
}

QString EmailPage::message() const
{
    return _viewadapter.notifyVO.emailstatusmsg;
}

void EmailPage::askStatus(bool opened)
{
    // Without an account the answer offers the sign-up view, which the user may have just left.
    if (mobile().bNetworkAllowed() && (opened || app().username))
        context().send(NotificationEvent{.type = NotificationEvent::EMAILGETSTATUS});
    else if (mobile().bNetworkAllowed())
        say(u"You must sign in/up first."_s);
    else
        say(app().username ? u"Network access disabled. Email unknown."_s : u"You must sign in/up first."_s);
}

void EmailPage::setOn(bool on)
{
    if (!mobile().bNetworkAllowed())
        return;
    // Set before the request goes out, so that an answer that comes during `send` clears it and is
    // not overwritten by it.
    _asked = on;
    emit changed();
    // The time zone goes out ahead of the switch, on turning off as well as on.
    context().send(
        NotificationEvent{.type = NotificationEvent::SETTIMEZONE, .timezone = context().clock().hoursEastOfUtc()});
    context().send(NotificationEvent{.type = NotificationEvent::EMAILENABLE, .emailenable = on ? 1 : 0});
}

void EmailPage::changeAddress(const QString &address)
{
    askForMail({.type = NotificationEvent::EMAILNEW, .newemail = address},
               u"Email has been sent with verification code.  "
               "You must click on the link in that email to enable daily emails."_s);
}

void EmailPage::sendVerification()
{
    askForMail({.type = NotificationEvent::EMAILSENDCODE}, u"Email has been sent with verification code."_s);
}

// The checks run from the most basic need to the last, and only the first unmet one is told. A
// signed-up user with the network disabled and no login reads about network access, not about the
// login.
std::optional<QString> EmailPage::obstacle() const
{
    if (!app().username)
        return u"You must first sign in or sign up to setup email notifications."_s;
    if (!mobile().bNetworkAllowed())
        return u"You must enable network access first. "_s;
    if (!mobile().loggedIn)
        return u"Currently not logged in. Cannot send email. Please sign in or sign up."_s;
    if (!mobile().bInternet())
        return NotifyVO::NO_SERVER;
    return std::nullopt;
}

void EmailPage::askForMail(const NotificationEvent &request, const QString &sentMessage)
{
    const std::optional<QString> reason = obstacle();
    // A request that fails replaces this message when it ends.
    say(reason.value_or(sentMessage));
    if (!reason)
        context().send(request);
}

void EmailPage::say(const QString &message)
{
    // `message()` does not give this text, as it reads `notifyVO.emailstatusmsg`, which stays
    // untouched here.
    emit _viewadapter.emailMessageWritten(message);
}
