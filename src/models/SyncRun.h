#pragma once

#include <QFlags>
#include <QLoggingCategory>
#include <QString>

class SettingsStore;

/// Why a sync run failed, one line each; a maintainer turns it on with QT_LOGGING_RULES="solvane.sync=true".
Q_DECLARE_LOGGING_CATEGORY(syncLog)

/// The state of the sync with the server: whether a run is under way and whether it has failed, the server's answers
/// that are acted on only once, and the two facts of the account that shape a run. The sync engine owns the one
/// instance, the state objects read it, and what has to report to it is handed it.
class SyncRun {
public:
    explicit SyncRun(SettingsStore &settings) : _settings(settings) {}

    /// Takes the account's facts as the start-up read them from the settings.
    void restore(bool loggedInBefore, bool twoWay);

    /// False while a run is under way. Otherwise the new run starts with nothing failed and nothing stored.
    [[nodiscard]] bool begin();
    void end();
    /// Marks the run failed, and logs why. A failed run keeps its sync time, so the next one repeats the work.
    void fail(const QString &reason);
    [[nodiscard]] bool inProgress() const { return _inProgress; }
    [[nodiscard]] bool failed() const { return _failed; }

    /// A download of this run has stored something, for which the lists are read again at its end.
    void noteStored() { _stored = true; }
    [[nodiscard]] bool takeStored() { return std::exchange(_stored, false); }

    /// True the first time that the server says that it lost its database.
    [[nodiscard]] bool takeDatabaseReset();
    /// A new session has been asked for since the last good run, so a further "not signed in" asks for none.
    [[nodiscard]] bool awaitsSession() const { return _seen.testFlag(Seen::NotSignedIn); }
    void noteSessionSought() { _seen |= Seen::NotSignedIn; }
    /// The sign-in that a lost session called for did not get through, so the next run may try again.
    void noteSessionRefused();
    /// A run went well: a later lost session may ask for a new one.
    void noteSessionWorks() { _seen.setFlag(Seen::NotSignedIn, false); }
    /// After a long pause every answer may be acted on again.
    void forgetServerAnswers() { _seen = {}; }

    /// This device has been through a sync that brought the account's history down.
    [[nodiscard]] bool loggedInBefore() const { return _loggedInBefore; }
    void setLoggedInBefore(bool done);
    /// Each run also downloads what changed on the server.
    [[nodiscard]] bool twoWay() const { return _twoWay; }
    void setTwoWay(bool on);

private:
    enum class Seen { DatabaseReset = 1, NotSignedIn = 2, SignInFailed = 4 };

    SettingsStore &_settings;
    bool _inProgress = false;
    bool _failed = false;
    bool _stored = false;
    QFlags<Seen> _seen;
    bool _loggedInBefore = false;
    bool _twoWay = false;
};
