#pragma once

#include "models/Alerts.h"
#include "models/ApplicationDataModel.h"
#include "models/TourTips.h"
#include "utils/NotificationService.h"
#include "utils/StaticAppUtils.h"

/// The outcome of the last connection test.
enum class ConnectionResult { NoneYet = -1, Running = 0, SignedIn = 1, NotSignedIn = 2, Failure = 3 };

/// The device, network and account state of the whole app. It fronts the settings, the tour tips and the alerts.
class MobileAppDataModel : public QObject, public Living<MobileAppDataModel> {
    Q_OBJECT

public:
    enum DeviceCode { IOS = 2, ANDROID = 4, OTHER = 8 };

    MobileAppDataModel(Platform &platform, ApplicationDataModel &app);

    /// Where network access is allowed, starts to watch the server.
    void initDataModel();

    [[nodiscard]] bool bNetworkAllowed() const { return _bNetworkAllowed; }
    /// While access is off, nothing leaves the device.
    void setNetworkAllowed(bool allowed);
    [[nodiscard]] bool bInternet() const { return _bInternet; }
    /// Whether a request has a chance: access is allowed, and the server has not been found unreachable.
    [[nodiscard]] bool mayReachServer() const { return _bNetworkAllowed && (_bInternet || !_monitorReported); }
    /// The gate before a server request. Its verdict also colours the sync icon.
    bool serverCallCheck(bool ignoreSignIn = false);

    [[nodiscard]] ConnectionResult nLatestConnectionResults() const { return _nLatestConnectionResults; }
    void setLatestConnectionResults(ConnectionResult result);
    [[nodiscard]] StatusIcon getUserNetworkStatus() const;
    [[nodiscard]] QString getOnlineStatusString() const;
    [[nodiscard]] QString onlineStatus() const { return getOnlineStatusString(); }
    [[nodiscard]] QString getAccountStatus() const;
    /// The device code that sign-in and sign-up send.
    [[nodiscard]] int getCurrentDevice() const;

    /// The outcome of the last password recovery request.
    [[nodiscard]] QString serverMessage() const { return _serverMessage; }
    void setServerMessage(const QString &message);

    [[nodiscard]] bool bStartWeekMonday() const { return _app.bStartWeekMonday(); }
    [[nodiscard]] bool tabletMode() const { return _app.tabletMode; }
    [[nodiscard]] bool portraitMode() const { return _app.portraitMode; }
    /// This device has been through a sync.
    [[nodiscard]] bool bLoggedInBefore() const { return _app.sync() && _app.sync()->loggedInBefore(); }
    [[nodiscard]] bool b2WaySync() const { return _app.sync() && _app.sync()->twoWay(); }

    /// The text "null" for a missing key.
    [[nodiscard]] QString getPersistenceProperty(const QString &key) const;
    /// Does not save the store. A null text removes the key.
    void setPersistenceProperty(const QString &key, const QString &value);
    [[nodiscard]] QString getTemporaryFile(const QString &name) const { return utils.tempFolder(name); }

    void toggleTourTip(int id) { tourTips.toggle(id); }
    void closeTourTip() { tourTips.close(); }
    void notificationDialog();
    /// Explains Daily Focus Mode, unless the user has hidden that for good.
    void commitmentDialog();

    void pushView(QObject *view) { _views.append(view); }
    QObject *popView() { return _views.isEmpty() ? nullptr : _views.takeLast(); }
    /// The view below the last one.
    [[nodiscard]] QObject *getLastView() const { return _views.value(_views.size() - 2); }
    void emptyViewStacks() { _views.clear(); }

    bool loggedIn = false;
    bool signInUpInProgress = false;
    bool initialLoadDone = false; ///< The first load of the run and its sign-in attempt have ended.
    bool skipjack = false;        ///< The user does not want to be asked to sign up.
    QString signInAddress; ///< Typed into the last sign-in or sign-up form that was sent, for the form of a refusal.
    bool bNotifications = false;
    bool bHackEvernoteAuth = false; ///< Evernote has just been authorised, so publishing is to open again.
    int nLatestEmailNotificationStatus = -1;
    QString strNotifyTime; ///< Of the daily reminder, as the user chose it.

    StaticAppUtils utils;
    NotificationService notificationSrv;
    TourTips tourTips;
    Alerts alerts;

signals:
    /// What the status icon and the status sentences tell may have changed.
    void onlineStatusChanged();
    /// Sent for every outcome, also one that reads like the one before.
    void serverMessageChanged();

private:
    void watchServer();
    void settingsNotSaved(const QString &why);

    Platform &_platform;
    ApplicationDataModel &_app;
    bool _bNetworkAllowed = true;
    bool _bInternet = false;
    bool _monitorReported = false;
    ConnectionResult _nLatestConnectionResults = ConnectionResult::NoneYet;
    QString _serverMessage;
    QObjectList _views;
};
