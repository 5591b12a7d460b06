/*
 * Decides which topics have a page here and which status a page needs when it is set up.
 */
#include "views/settings/EditSettingsDetails.h"

#include "views/settings/SettingsTopic.h"

EditSettingsDetails::EditSettingsDetails(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : TopicPager(setup), _display(setup.context), _reminder(setup.context), _email(setup.context, viewadapter),
      _account(setup.context), _feedback(setup.context)
{
}

bool EditSettingsDetails::hasPage(const QString &key) const
{
    return key != SettingsTopic::SURVEYS;
}

void EditSettingsDetails::setupView()
{
    // Reads and resets the mark that deactivate leaves, so it holds for one set-up only; the next
    // page counts as newly opened.
    const bool returned = std::exchange(_covered, false);
    if (topic() == SettingsTopic::EMAIL)
        _email.askStatus(!returned);
    else if (topic() == SettingsTopic::ACCOUNT || topic() == SettingsTopic::ONLINE)
        _account.readStatus();
}
