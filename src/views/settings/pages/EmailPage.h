#pragma once

#include "views/settings/pages/SettingsPage.h"

class MobileGoalsPresenter;
struct NotificationEvent;

/// The page for the daily report e-mails, as the server knows them.
class EmailPage : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen owns its pages")
    Q_PROPERTY(QString address READ address NOTIFY changed)
    /// What the user asked for while that request is under way, else what the account has.
    Q_PROPERTY(bool on READ isOn NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    EmailPage(const Context &context, MobileGoalsPresenter &viewadapter);

    [[nodiscard]] QString address() const;
    [[nodiscard]] bool isOn() const;
    [[nodiscard]] QString message() const;

    /// `opened` is false when the page shows again after a screen that covered it.
    void askStatus(bool opened = true);
    Q_INVOKABLE void setOn(bool on);
    Q_INVOKABLE void changeAddress(const QString &address);
    Q_INVOKABLE void sendVerification();

signals:
    void changed();

private:
    /// Why the server cannot be asked to send a mail now.
    [[nodiscard]] std::optional<QString> obstacle() const;
    void askForMail(const NotificationEvent &request, const QString &sentMessage);
    void say(const QString &message);

    MobileGoalsPresenter &_viewadapter;
    std::optional<bool> _asked;
};
