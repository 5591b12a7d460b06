/*
 * Takes the app from stored credentials, or from a sign-up's answer, to a started sync.
 * Credentials are fetched by a callback, the sign-in goes out as an event, and its answer comes
 * back through `getSignInResults()`. A valid answer first has its account's file opened, then is
 * stored, and only then starts the sync; any other ends the first load and sends the reason.
 * `_signingIn` spans the time from the request for credentials to the answer, and keeps a second
 * attempt from starting meanwhile.
 */
#include "database/sync/Account.h"

#include "enum/Setting.h"
#include "events/DatabaseSyncEvent.h"
#include "events/NavigationEvent.h"
#include "events/NotificationEvent.h"

using namespace Qt::StringLiterals;

namespace {

bool isValid(const EntityList &answer)
{
    return !answer.isEmpty() && answer.first().flag(u"valid");
}

} // namespace

Account::Account(const Context &context, Tables &tables, SyncRun &run, TakeAccount takeAccount)
    : _context(context), _tables(tables), _run(run), _takeAccount(std::move(takeAccount)),
      _networkSettles(context.clock())
{
}

// Until the first load is done this leads to the sign-in, which then ends the load itself; later
// loads only clear the feedback.
void Account::loadedFromDB()
{
    if (!_context.mobile.initialLoadDone) {
        loginUserFromDB();
        return;
    }
    _context.app.uiFeedbackVerbose(SyncNotice::Finished);
    _context.app.uiFeedback(false);
}

void Account::loginUserFromDB(bool force, bool networkCameBack)
{
    constexpr int LONGEST_WAIT_MS = 3000;
    if (networkCameBack) {
        // Waits 0 to 2999 ms, then calls again without `networkCameBack`, so that the second call
        // does not wait anew.
        _networkSettles.start(std::chrono::milliseconds(_context.platform.random.bounded(LONGEST_WAIT_MS)),
                              [this, force] { loginUserFromDB(force); });
        return;
    }
    // The order of the two exchanges matters. An unforced call after the first returns before it
    // touches `_signingIn`, which nothing would clear again. A forced call skips the first
    // exchange, so it goes on even after an earlier try, unless a sign-in is under way.
    if ((!force && std::exchange(_bLoginTried, true)) || std::exchange(_signingIn, true))
        return;
    _tables.user.getCredentials(std::bind_front(&Account::signInWith, this));
}

void Account::sessionLost()
{
    // A sign-in already under way serves for the lost session too: the call below then returns at
    // once, and no mark is left for a later attempt.
    _sessionLost = !_signingIn;
    loginUserFromDB(true);
}

void Account::signInWith(const std::optional<Credentials> &credentials)
{
    MobileAppDataModel &mobile = _context.mobile;
    // Taken back whether or not a sign-in can go out, so that the mark counts for this attempt
    // alone.
    const bool sessionLost = std::exchange(_sessionLost, false);
    if (credentials && mobile.serverCallCheck(true)) {
        if (sessionLost)
            _run.noteSessionSought();
        if (!mobile.initialLoadDone)
            _context.app.uiFeedbackVerbose(SyncNotice::Step);
        _context.send(LoginEvent{.type = LoginEvent::SIGNIN,
                                 .user1 = credentials->username,
                                 .pass1 = credentials->passhash,
                                 .device1 = mobile.getCurrentDevice(),
                                 .mcode1 = _context.platform.deployment.MOBILE_SECRET});
        return;
    }
    // No answer will come to clear this, and left set it would block each later attempt.
    _signingIn = false;
    if (!mobile.skipjack)
        callLater(this, [this] { _context.send(NavigationEvent{.type = NavigationEvent::GO_SIGNUP_EVENT}); });
    endFirstLoad();
}

// Tells three failures apart: no entity at all is a server failure, the error "password" a wrong
// password, and any other error an unknown username. An account whose file cannot be opened also
// counts as a server failure, but the run is not told that its session was refused.
void Account::getSignInResults(const EntityList &answer)
{
    _signingIn = false;
    if (isValid(answer) && !_takeAccount(answer.first().text(u"username"))) {
        refuse(LoginEvent::SERVERFAIL_LOGIN);
        return;
    }
    if (!isValid(answer)) {
        _run.noteSessionRefused();
        refuse(answer.isEmpty()                               ? LoginEvent::SERVERFAIL_LOGIN
               : answer.first().text(u"error") == u"password" ? LoginEvent::INCORRECT_PASSWORD
                                                              : LoginEvent::NOSUCH_USERNAME);
        return;
    }
    const Entity &user = answer.first();
    accept(user, true);
    // While the device's own choice of first day waits to be taken by the server, that choice
    // stands; `accept()` has just sent it.
    if (!_context.settings().isOn(Setting::START_WEEK_DUBIOUS))
        takeFirstDay(user.integer(u"calendartype") == 1);
    // Read only after `accept()`, which empties it when the answer names another account.
    startSync(_tables.user.getLastSyncTime());
}

void Account::getSignUpResults(const EntityList &answer)
{
    if (!isValid(answer)) {
        // `value(0)` gives a default entity for an empty answer, which therefore ends as a server
        // failure.
        const bool taken = answer.value(0).text(u"error") == u"username_inuse";
        refuse(taken ? LoginEvent::USERNAME_INUSE : LoginEvent::SERVERFAIL_REGISTER);
        return;
    }
    if (!_takeAccount(answer.first().text(u"username"))) {
        refuse(LoginEvent::SERVERFAIL_REGISTER);
        return;
    }
    accept(answer.first(), false);
    startSync({});
}

void Account::forgotPasswordReturn(const EntityList &answer)
{
    _context.mobile.setServerMessage(isValid(answer) ? u"Password recovery email has been sent."_s
                                                     : u"Failed to send email. Username may be incorrect?"_s);
}

// Shared by sign-in and sign-up, which differ in two ways: a new account always restarts its sync
// time, and is set to two-way sync without asking the answer.
void Account::accept(const Entity &answer, bool signIn)
{
    MobileAppDataModel &mobile = _context.mobile;
    // A run that spans two sessions, perhaps of two accounts, must not store its time.
    if (_run.inProgress())
        _run.fail(u"signed in anew while it ran, perhaps to another account"_s);
    mobile.signInUpInProgress = false;

    _context.app.username = answer.text(u"username");
    // One transaction, so that the rows written here are stored together or not at all. The
    // identity is kept last, when the identifier is settled.
    _tables.sqlConnection.transaction([&] {
        _tables.user.setCredentials({*_context.app.username, answer.text(u"passhash")}, signIn);
        takeIdentifier(answer.text(u"uniqueid"), !signIn);
        _tables.user.keepIdentity();
    });
    // A choice that the server has not taken yet stands, and is sent again.
    const bool twoWayChosen = _context.account().isOn(Setting::TWO_WAY_SYNC_DUBIOUS);
    if (!twoWayChosen)
        _run.setTwoWay(!signIn || answer.integer(u"twowaysync") == 1);
    _context.send(LoginEvent{.type = LoginEvent::LOGIN_SUCCESS});

    if (twoWayChosen)
        _context.send(NotificationEvent{.type = NotificationEvent::SETSYNCTYPE, .synctype = _run.twoWay() ? 1 : 0});
    if (_context.settings().isOn(Setting::START_WEEK_DUBIOUS))
        _context.send(NotificationEvent{.type = NotificationEvent::SETCALENDARTYPE,
                                        .calendartype = mobile.bStartWeekMonday() ? 1 : 0});
}

void Account::refuse(LoginEvent::Type outcome)
{
    _context.mobile.signInUpInProgress = false;
    endFirstLoad();
    _context.send(LoginEvent{.type = outcome});
}

/// Another account's history has yet to come down, so its first sync starts from nothing.
void Account::takeIdentifier(const QString &id, bool newAccount)
{
    // An empty identifier or "invalid" names no account, so a sign-in with either keeps the sync
    // time, as does one with the identifier already held.
    const bool isOther = !id.isEmpty() && id != u"invalid" && id != _context.app.uniqueID();
    // The time is cleared within the condition. If that fails, the new identifier is not taken
    // over either, so the next sign-in still sees another account and tries again.
    if ((!isOther && !newAccount) || !_tables.user.setLastSyncTime({}))
        return;
    _run.setLoggedInBefore(false);
    _tables.logs.serverCopy().restartFromLogsInStep();
    if (isOther)
        _context.app.setUniqueID(id); // The key makers keep it in the settings.
}

void Account::takeFirstDay(bool monday)
{
    _context.settings().saveValue(Setting::START_WEEK_MONDAY, monday);
    _tables.sqlConnection.transaction([&] {
        // Compared before the setter below, after which the two would no longer differ. Noted
        // within the transaction, the change is announced only once it is stored.
        if (monday != _context.app.bStartWeekMonday())
            _tables.sqlConnection.noteRecordsChanged();
        _context.app.setStartWeekMonday(monday);
        _tables.logs.convertForeignLayout();
    });
}

// Marks the first load done even when the server cannot be called; the sync is then left out. An
// empty `lastSync` stands for a sync from nothing.
void Account::startSync(const QString &lastSync)
{
    const bool firstLoad = !std::exchange(_context.mobile.initialLoadDone, true);
    if (!_context.mobile.serverCallCheck(true)) {
        _context.app.uiFeedbackVerbose(SyncNotice::Finished);
        return;
    }
    _context.app.uiFeedbackVerbose(firstLoad ? SyncNotice::Step : SyncNotice::Started);
    _context.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC, .lastupdate = lastSync});
}

// Safe to repeat: the finish is told only by the call that ends the first load, while the feedback
// is cleared each time.
void Account::endFirstLoad()
{
    if (!std::exchange(_context.mobile.initialLoadDone, true))
        _context.app.uiFeedbackVerbose(SyncNotice::Finished);
    _context.app.uiFeedback(false);
}
