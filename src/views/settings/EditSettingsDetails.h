#pragma once

#include "components/topics/TopicPager.h"
#include "views/settings/pages/AccountPages.h"
#include "views/settings/pages/DisplayPages.h"
#include "views/settings/pages/EmailPage.h"
#include "views/settings/pages/FeedbackPages.h"
#include "views/settings/pages/ReminderPage.h"

/// The settings pages, one at a time. It fronts a small class for each group of them.
class EditSettingsDetails : public TopicPager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(DisplayPages *display READ display CONSTANT)
    Q_PROPERTY(ReminderPage *reminder READ reminder CONSTANT)
    Q_PROPERTY(EmailPage *email READ email CONSTANT)
    Q_PROPERTY(AccountPages *account READ account CONSTANT)
    Q_PROPERTY(FeedbackPages *feedback READ feedback CONSTANT)

public:
    EditSettingsDetails(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

    void suspend() override { _reminder.reschedule(); }
    /// Kept while a screen covers it, so that coming back is not taken for opening the page anew.
    [[nodiscard]] bool staysAlive() const override { return true; }

    [[nodiscard]] DisplayPages *display() { return &_display; }
    [[nodiscard]] ReminderPage *reminder() { return &_reminder; }
    [[nodiscard]] EmailPage *email() { return &_email; }
    [[nodiscard]] AccountPages *account() { return &_account; }
    [[nodiscard]] FeedbackPages *feedback() { return &_feedback; }

    Q_INVOKABLE void showSurveys() { push({ScreenId::ViewQuillonSurveys}); }

protected:
    [[nodiscard]] bool hasPage(const QString &key) const override;
    void setupView() override;
    void deactivate() override
    {
        _reminder.reschedule();
        _covered = true;
    }

private:
    bool _covered = false; ///< Left for a screen pushed over it, which may have been the sign-up view.
    DisplayPages _display;
    ReminderPage _reminder;
    EmailPage _email;
    AccountPages _account;
    FeedbackPages _feedback;
};
