/*
 * Records the choice to go on without an account, in the settings and in the running app's model,
 * and opens the privacy page.
 */
#include "views/account/SignUp.h"

#include "enum/Constants.h"
#include "enum/Setting.h"

void SignUp::skip()
{
    context().settings().saveValue(Setting::SKIP_SIGN_UP, true);
    mobile().skipjack = true;
    popToFirstView(TabbedNavigator::Flip);
}

void SignUp::viewPrivacy()
{
    const Platform &platform = context().platform;
    platform.links->open(QUrl(platform.deployment.BASE_URL + Constants::PRIVACY_POLICY));
}
