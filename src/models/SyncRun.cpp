/*
 * Keeps the flags of a sync run from begin() to end() and beyond, and writes the account's two
 * facts to the settings when they are set.
 */
#include "models/SyncRun.h"

#include "enum/Setting.h"
#include "platform/SettingsStore.h"

Q_LOGGING_CATEGORY(syncLog, "solvane.sync", QtWarningMsg)

void SyncRun::restore(bool loggedInBefore, bool twoWay)
{
    // The members are set directly, since the setters would write the values back to the settings.
    _loggedInBefore = loggedInBefore;
    _twoWay = twoWay;
}

bool SyncRun::begin()
{
    if (std::exchange(_inProgress, true))
        return false;
    _failed = _stored = false;
    // Only a run that goes well ends the wait for a new session, but one that could not be had may be tried again.
    if (_seen.testFlag(Seen::SignInFailed)) {
        _seen.setFlag(Seen::SignInFailed, false);
        _seen.setFlag(Seen::NotSignedIn, false);
    }
    qCDebug(syncLog) << "run begins";
    return true;
}

void SyncRun::end()
{
    // The failed and stored flags outlive the run, so they can be read after it; the next begin()
    // clears them.
    _inProgress = false;
    qCDebug(syncLog) << (_failed ? "run ends, failed" : "run ends well");
}

void SyncRun::fail(const QString &reason)
{
    _failed = true;
    qCInfo(syncLog).noquote() << (_inProgress ? "run failed:" : "failed outside a run:") << reason;
}

bool SyncRun::takeDatabaseReset()
{
    if (_seen.testFlag(Seen::DatabaseReset))
        return false;
    _seen |= Seen::DatabaseReset;
    return true;
}

void SyncRun::noteSessionRefused()
{
    // A refusal counts just when a session had been sought; begin() then clears both flags, and a
    // session may be sought again.
    if (_seen.testFlag(Seen::NotSignedIn))
        _seen |= Seen::SignInFailed;
}

void SyncRun::setLoggedInBefore(bool done)
{
    _loggedInBefore = done;
    if (done)
        _settings.saveValue(Setting::LOGGED_IN_BEFORE, true);
    else
        _settings.setValue(Setting::LOGGED_IN_BEFORE, {});
}

void SyncRun::setTwoWay(bool on)
{
    _twoWay = on;
    _settings.saveValue(Setting::TWO_WAY_SYNC, on);
}
