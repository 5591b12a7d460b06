#pragma once

#include "components/WeekGrid.h"
#include "navigation/Screen.h"

/// The week screen, on which the rituals are tracked: seven days at once, or one on an upright phone and in Daily
/// Focus Mode. Its first activation in a run loads the database.
class UpdateGoals : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(WeekGrid *grid READ grid CONSTANT)
    Q_PROPERTY(SyncStrip *strip READ strip CONSTANT)
    Q_PROPERTY(QString weekLabel READ weekLabel NOTIFY shownChanged)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY shownChanged)
    /// The column of today in the shown week, or 0.
    Q_PROPERTY(int todayColumn READ todayColumn NOTIFY shownChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY shownChanged)
    Q_PROPERTY(bool focusMode READ focusMode NOTIFY shownChanged)
    Q_PROPERTY(bool networkAllowed READ networkAllowed NOTIFY statusChanged)
    Q_PROPERTY(int userImageSyncStatus MEMBER _userImageSyncStatus NOTIFY statusChanged)
    Q_PROPERTY(int syncImageSyncStatus MEMBER _syncImageSyncStatus NOTIFY statusChanged)
    Q_PROPERTY(bool gettingStartedOpen MEMBER _gettingStartedOpen NOTIFY gettingStartedChanged)

public:
    UpdateGoals(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

    [[nodiscard]] bool staysAlive() const override { return true; }
    [[nodiscard]] LayoutState getCurrentViewState() const override;
    void suspend() override { _grid.reportPendingTaps(); }

    [[nodiscard]] WeekGrid *grid() { return &_grid; }
    [[nodiscard]] SyncStrip *strip() { return &_strip; }
    [[nodiscard]] QString weekLabel() const { return app().dateDealings().getWeekString(); }
    [[nodiscard]] QString dayLabel() const { return app().dateDealings().getDayOfWeekString(); }
    [[nodiscard]] int todayColumn() const;
    [[nodiscard]] bool isLoaded() const { return app().nInitialized != 0; }
    [[nodiscard]] bool focusMode() const { return app().showCommitmentRitualsOnly; }
    [[nodiscard]] bool networkAllowed() const { return mobile().bNetworkAllowed(); }

    /// Asks for the shown week, unless it is the one that is loaded.
    void refreshDataProvider();
    void setupSyncImages();

    /// Pages by a day where one day is shown, else by a week.
    Q_INVOKABLE void page(bool forward);
    Q_INVOKABLE void toggleFocusMode();
    Q_INVOKABLE void sync();
    Q_INVOKABLE void openSettings(bool helpFirst);

signals:
    void shownChanged();
    void statusChanged();
    void gettingStartedChanged();
    void messageRaised(const QString &text);

protected:
    void activate() override;
    void deactivate() override;

private:
    [[nodiscard]] DateVO shownDate() const { return app().dateDealings().getCurrentDateVO().value_or(DateVO()); }
    void load();
    void redraw();
    void watchForMidnight();
    void setGettingStartedOpen(bool open);

    MobileGoalsPresenter &_viewadapter;
    WeekGrid _grid;
    SyncStrip _strip;
    Timer _loadTimer;
    Timer _midnightTimer;
    int _userImageSyncStatus = 0;
    int _syncImageSyncStatus = 0;
    bool _gettingStartedOpen = false;
    bool _bPopupShown = false;
};
