#pragma once

#include "database/Tables.h"
#include "events/LoginEvent.h"
#include "platform/Timer.h"
#include "records/Entity.h"

/// Signs in with the stored credentials, and takes the answers to sign-in, sign-up and password recovery.
/// A request that failed counts as an answer without an entity.
class Account : public QObject {
public:
    /// Opens the file of the account that an answer names, before anything is stored for it; false when it cannot.
    using TakeAccount = std::function<bool(const QString &username)>;

    Account(const Context &context, Tables &tables, SyncRun &run, TakeAccount takeAccount);

    /// Ends every load of the lists. The first of a run starts the automatic sign-in.
    void loadedFromDB();
    /// Unforced, it tries once in a run. When no sign-in can start it offers to sign up, unless that was skipped.
    /// When the network has just come back it waits a random moment first, so that the devices of a home whose
    /// network returns do not all sync at once: their uploads of one week would overlap.
    void loginUserFromDB(bool force = false, bool networkCameBack = false);
    /// The server no longer knows this device.
    void sessionLost();

    void getSignInResults(const EntityList &answer);
    void getSignUpResults(const EntityList &answer);
    void forgotPasswordReturn(const EntityList &answer);

private:
    void signInWith(const std::optional<Credentials> &credentials);
    void accept(const Entity &answer, bool signIn);
    void refuse(LoginEvent::Type outcome);
    void takeIdentifier(const QString &id, bool newAccount);
    void takeFirstDay(bool monday);
    void startSync(const QString &lastSync);
    void endFirstLoad();

    Context _context;
    Tables &_tables;
    SyncRun &_run;
    TakeAccount _takeAccount;
    bool _bLoginTried = false;
    bool _signingIn = false; ///< An automatic sign-in is waiting for the keyring or for its answer.
    bool _sessionLost = false;
    Timer _networkSettles;
};
