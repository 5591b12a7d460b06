#pragma once

#include "views/settings/pages/SettingsPage.h"

/// The pages for the account and the online status, with the switches that govern the link to the server.
class AccountPages : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen owns its pages")
    // The three texts stay as `readStatus` found them.
    Q_PROPERTY(QString username MEMBER _username NOTIFY changed)
    Q_PROPERTY(QString accountInfo MEMBER _accountInfo NOTIFY changed)
    Q_PROPERTY(QString onlineStatus MEMBER _onlineStatus NOTIFY changed)
    Q_PROPERTY(bool networkDisabled READ networkDisabled NOTIFY changed)
    Q_PROPERTY(bool twoWaySync READ twoWaySync NOTIFY changed)

public:
    explicit AccountPages(const Context &context);

    [[nodiscard]] bool networkDisabled() const { return !mobile().bNetworkAllowed(); }
    [[nodiscard]] bool twoWaySync() const { return mobile().b2WaySync(); }

    void readStatus();
    /// Allowing the network again also signs in again.
    Q_INVOKABLE void setNetworkDisabled(bool disabled);
    Q_INVOKABLE void setTwoWaySync(bool on);
    Q_INVOKABLE void relogin();

signals:
    void changed();

private:
    QString _username;
    QString _accountInfo;
    QString _onlineStatus;
};
