/*
 * Tracks whether the server may be reached and who is signed in, and puts both into icons and
 * sentences for the user. The reachability monitor and setNetworkAllowed() feed the network state,
 * and serverCallCheck() reads it before a request. Problems from the platform services go to the
 * error log, and failed saves of the settings also raise an alert.
 */
#include "models/MobileAppDataModel.h"

#include "enum/Setting.h"
#include "platform/Platform.h"

using namespace Qt::StringLiterals;

namespace {
constexpr auto NO_ACCOUNT = "You have not signed in/up from this device."_L1;
} // namespace

MobileAppDataModel::MobileAppDataModel(Platform &platform, ApplicationDataModel &app)
    : utils(platform.folders, *platform.clock), notificationSrv(*platform.notifications, *platform.clock),
      tourTips(app), _platform(platform), _app(app)
{
    const auto log = [this](const QString &problem) { utils.errorLogs(problem); };
    connect(platform.notifications.get(), &LocalNotifications::problem, this, log);
    connect(platform.credentials.get(), &CredentialStore::problem, this, log);
    connect(&notificationSrv, &NotificationService::selected, this, &MobileAppDataModel::notificationDialog);
    connect(platform.settings.get(), &SettingsStore::notSaved, this, &MobileAppDataModel::settingsNotSaved);
    connect(platform.accounts.get(), &SettingsStore::notSaved, this, &MobileAppDataModel::settingsNotSaved);
}

void MobileAppDataModel::initDataModel()
{
    // Where access is allowed, the server counts as reachable until the monitor says otherwise.
    _bInternet = _bNetworkAllowed;
    if (_bNetworkAllowed)
        watchServer();
}

void MobileAppDataModel::setNetworkAllowed(bool allowed)
{
    // Stores the new value and compares the old one in one step. An unchanged value returns here,
    // so the monitor is not started a second time.
    if (std::exchange(_bNetworkAllowed, allowed) == allowed)
        return;
    _platform.http->setEnabled(allowed);
    if (allowed) {
        watchServer();
    } else {
        _platform.reachability->stop();
        // The stopped monitor will not report the loss, so the flag is cleared by hand. After
        // access is allowed again it stays false until the first report.
        _bInternet = false;
    }
    emit onlineStatusChanged();
}

void MobileAppDataModel::watchServer()
{
    // Until the first report, mayReachServer() lets requests through whatever `_bInternet` holds.
    // The reset comes before the start, so that a report made at once would not be wiped.
    _monitorReported = false;
    _platform.reachability->start([this](bool reachable) {
        _monitorReported = true;
        if (std::exchange(_bInternet, reachable) != reachable)
            emit onlineStatusChanged();
    });
}

bool MobileAppDataModel::serverCallCheck(bool ignoreSignIn)
{
    // Being signed in is waived for requests such as sign-in itself, but network access is not.
    // The icon is set on refusal too, so this is more than a query.
    const bool open = mayReachServer() && (ignoreSignIn || loggedIn);
    _app.setLastSyncMode(open ? StatusIcon::Yellow : StatusIcon::Red);
    return open;
}

void MobileAppDataModel::setLatestConnectionResults(ConnectionResult result)
{
    _nLatestConnectionResults = result;
    emit onlineStatusChanged();
}

StatusIcon MobileAppDataModel::getUserNetworkStatus() const
{
    // The checks run from the broadest obstacle to the narrowest, and the first that applies
    // decides. Without a username, for instance, the network state is not shown at all.
    // getOnlineStatusString() keeps the same order.
    if (!_app.username)
        return StatusIcon::None;
    if (!_bNetworkAllowed)
        return StatusIcon::RedSlash;
    if (!_bInternet)
        return StatusIcon::AccountRed;
    return loggedIn ? StatusIcon::AccountGreen : StatusIcon::AccountYellow;
}

QString MobileAppDataModel::getOnlineStatusString() const
{
    if (!_app.username)
        return NO_ACCOUNT;
    if (!_bNetworkAllowed)
        return u"Not logged in. You have currently disabled all network access."_s;
    if (!_bInternet)
        return u"Server access is unavailable."_s;
    switch (_nLatestConnectionResults) {
    case ConnectionResult::NotSignedIn:
        return u"Server is available but you are not logged in."_s;
    case ConnectionResult::Failure:
        return u"Failure to communicate with server."_s;
    case ConnectionResult::SignedIn:
        return u"Logged in succesfully"_s;
    // Before the first connection test and while one is running there is no outcome to tell, so
    // the sign-in flag decides.
    default:
        return loggedIn ? u"Currently logged in."_s : u"Currently not logged in."_s;
    }
}

QString MobileAppDataModel::getAccountStatus() const
{
    return _app.username ? u"Username is "_s + *_app.username : NO_ACCOUNT;
}

int MobileAppDataModel::getCurrentDevice() const
{
    const QString manufacturer = _platform.device.manufacturer.toLower();
    // The text is in lower case by now, so "Android" matches and gives 4. A name with neither word
    // gives 8.
    return manufacturer.contains(u"ios") ? IOS : manufacturer.contains(u"android") ? ANDROID : OTHER;
}

void MobileAppDataModel::setServerMessage(const QString &message)
{
    _serverMessage = message;
    emit serverMessageChanged();
}

QString MobileAppDataModel::getPersistenceProperty(const QString &key) const
{
    return _platform.settings->text(key).value_or(u"null"_s);
}

void MobileAppDataModel::setPersistenceProperty(const QString &key, const QString &value)
{
    // Only a null text becomes the invalid value that removes the key. An empty text that is not
    // null is stored.
    _platform.settings->setValue(key, value.isNull() ? QVariant() : value);
}

void MobileAppDataModel::settingsNotSaved(const QString &why)
{
    utils.errorLogs(why);
    // Both stores fail alike on a full disk, and the one alert tells of both.
    alerts.show({.title = u"Settings Not Saved"_s,
                 .text = u"A change of your settings could not be saved, and may be lost when Solvane closes. Please "
                         "check that this device has free storage."_s});
}

void MobileAppDataModel::notificationDialog()
{
    // The text is the same each time, so reminders that come while one is unread do not pile up.
    alerts.show({.title = u"Solvane Reminder"_s, .text = u"Time to update Solvane."_s});
}

void MobileAppDataModel::commitmentDialog()
{
    if (_platform.settings->isOn(Setting::COMMITMENT_MODE_DIALOG))
        return;
    // Only the second button stores the setting tested above. After a plain OK the explanation
    // comes again next time. The callback may capture `this`, because the alerts are a member and
    // go with the model.
    alerts.show({
        .title = u"Daily Focus Mode"_s,
        .text = u"-Show only the currently selected DAY.\n"
                "-Show only Rituals for which you have made a commitment/target for this day.\n"
                "-Do NOT show Ritual Category Headings.\n"
                "(Choose 'Hide' to not see this again.)"_s,
        .secondLabel = u"Hide"_s,
        .onSecond = [this] { setPersistenceProperty(Setting::COMMITMENT_MODE_DIALOG, u"true"_s); },
    });
}
