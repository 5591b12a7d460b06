#pragma once

#include "models/SyncStrip.h"
#include "platform/Timer.h"

#include <QPointer>

/// The pictures of the two status icons. Any other number shows none.
enum class StatusIcon {
    None = 0,
    Green = 1,
    Yellow = 2,
    Red = 3,
    AccountGreen = 4,
    AccountYellow = 5,
    AccountRed = 6,
    RedSlash = 7,
    Starting = 21,
};

enum class SyncNotice { Step = 0, Started = 1, Finished = 2, Failed = 3 };
enum class ServerNotice { Started = 1, Succeeded = 2, Failed = 3 };

/// Decides what the week screen's status strip says, for how long, and which colour the sync icon takes.
class SyncFeedback {
public:
    explicit SyncFeedback(Clock &clock);

    void uiFeedbackVerbose(SyncNotice notice, int total = 0);
    void uiFeedbackServer(ServerNotice notice, bool noIcon = false);
    /// Turns the busy indicator on or off and leaves the icon alone.
    void uiFeedback(bool busy = false);

    [[nodiscard]] StatusIcon lastSyncMode() const { return _lastSyncMode; }
    void setLastSyncMode(StatusIcon mode);
    /// Like `setLastSyncMode`, but green does not replace red.
    void setupSyncImagesFeedback(StatusIcon mode);

    /// The strip of the week screen while that is the active screen, else null.
    void setUpdateGoalsView(SyncStrip *strip) { _active = strip; }

private:
    SyncStrip *heldStrip();
    void show(const QString &text, bool visible, bool busy, int progress, StatusIcon icon);
    void showEnd(const QString &text, bool visible, int progress, StatusIcon icon);
    void redrawIcons();

    StatusIcon _lastSyncMode = StatusIcon::Green;
    QPointer<SyncStrip> _active;
    QPointer<SyncStrip> _held; ///< Goes on receiving notices while its screen is covered.
    bool _showsRun = false;
    int _steps = 0;
    Timer _iconTimer;
    Timer _displayTimer;
};
