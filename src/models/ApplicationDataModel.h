#pragma once

#include "models/Living.h"
#include "models/PearlImages.h"
#include "models/RecordKeys.h"
#include "models/SyncFeedback.h"
#include "models/SyncRun.h"
#include "platform/SoundPlayer.h"
#include "services/DateDealings.h"

#include <QSize>

struct Platform;

/// The display and sync state of the whole app. It fronts the key makers and the sync feedback.
class ApplicationDataModel : public QObject,
                             public RecordKeys,
                             public SyncFeedback,
                             public Living<ApplicationDataModel> {
    Q_OBJECT

public:
    static constexpr int goalWidth = 175;

    explicit ApplicationDataModel(Platform &platform);

    /// Makes today the current date.
    void initDataModel();
    [[nodiscard]] DateDealings &dateDealings() { return _dateDealings; }

    [[nodiscard]] bool bStartWeekMonday() const { return _dateDealings.startMonday(); }
    [[nodiscard]] FirstDay firstDay() const { return firstDayOf(bStartWeekMonday()); }
    /// A change starts the date helper anew, on today.
    void setStartWeekMonday(bool monday);

    [[nodiscard]] int pearlType() const { return _pearlType; }
    [[nodiscard]] double pearlAspectRatio() const { return _pearlAspectRatio; }
    void setPearlType(int style);
    /// The picture of a `Pearl`, or of `PearlImages::HEADER`, for a week or a month cell; empty when there is none.
    [[nodiscard]] QString getPearl(int value, bool week, int styleOverride = 0) const;

    /// Chooses the density class, tablet mode and the pearl sizes, which then stay for the run.
    void fitToDevice(QSize size, int dpi);
    void setScreenSize(QSize size);
    /// 160, 240 or 320: the density that pictures are chosen for.
    [[nodiscard]] int densityClass() const;

    /// Plays a sound unless the user has turned them off.
    void play(Sound sound) const;

    /// The sync engine's run, which this reads and never writes.
    void followSync(const SyncRun &run) { _sync = &run; }
    [[nodiscard]] const SyncRun *sync() const { return _sync; }
    [[nodiscard]] bool bSyncInProgress() const { return _sync && _sync->inProgress(); }
    [[nodiscard]] bool bSyncErrorEncountered() const { return _sync && _sync->failed(); }

    int pearlSizeWeek = 50;
    int pearlSizeMonth = 30;
    int dpiBucket = 0;
    bool tabletMode = true;
    bool portraitMode = true;
    int screenWidth = 0;
    int screenHeight = 0;
    bool showCommitmentRitualsOnly = false; ///< Daily Focus Mode.
    bool bMuteSounds = false;
    bool bVerboseUI = false;
    std::optional<QString> username;
    int nInitialized = 0; ///< 1 once the first load of the run has been asked for.

signals:
    /// The size, the orientation or the pearl style has changed.
    void displayChanged();

private:
    Platform &_platform;
    DateDealings _dateDealings;
    int _pearlType = 0;
    double _pearlAspectRatio = 1;
    const SyncRun *_sync = nullptr;
};
