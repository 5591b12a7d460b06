/*
 * Backs the account and online pages: it takes a snapshot of their texts on request, and turns the
 * switches into saved settings and events for the server link. The switches themselves read the
 * live state of the mobile data model.
 */
#include "views/settings/pages/AccountPages.h"

#include "enum/Setting.h"
#include "events/LoginEvent.h"
#include "events/NotificationEvent.h"

using namespace Qt::StringLiterals;

namespace {
constexpr auto SIGN_UP_FEATURES = "Sign up to get these features:\n"
                                  " -Daily Email Summaries\n"
                                  " -Use Solvane from multiple devices and the web\n"_L1;
} // namespace

AccountPages::AccountPages(const Context &context) : SettingsPage(context)
{
    // Both switches can change with it: a sign-in brings the account's kind of sync.
    connect(&mobile(), &MobileAppDataModel::onlineStatusChanged, this, &AccountPages::changed);
}

void AccountPages::readStatus()
{
    // Without a username the account status stands in for it, and the sign-up features are listed
    // below.
    _username = app().username.value_or(mobile().getAccountStatus());
    _accountInfo = app().username ? QString() : SIGN_UP_FEATURES;
    _onlineStatus = mobile().getOnlineStatusString();
    emit changed();
}

void AccountPages::setNetworkDisabled(bool disabled)
{
    // The flag changes before the events below are sent, so that they go out with the network
    // already allowed.
    mobile().setNetworkAllowed(!disabled);
    settings().saveValue(Setting::DISABLE_NETWORK, disabled);
    if (disabled)
        return;
    context().send(NotificationEvent{.type = NotificationEvent::EMAILGETSTATUS});
    context().send(LoginEvent{.type = LoginEvent::SIGNINDB, .bForceTry = true, .bNetworkCameBack = true});
}

void AccountPages::setTwoWaySync(bool on)
{
    // Saved before the request goes out, so the mark is there whatever becomes of the request.
    context().account().saveValue(Setting::TWO_WAY_SYNC_DUBIOUS, true);
    context().send(NotificationEvent{.type = NotificationEvent::SETSYNCTYPE, .synctype = on ? 1 : 0});
    emit changed();
}

void AccountPages::relogin()
{
    // Differs from the sign-in in setNetworkDisabled by its mark: the user asked for this one,
    // while that one follows the network's return.
    context().send(LoginEvent{.type = LoginEvent::SIGNINDB, .bForceTry = true, .bUserForcedTry = true});
}
