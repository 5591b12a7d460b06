#pragma once

#include "navigation/Screen.h"
#include "views/month/MonthSide.h"
#include "views/month/RitualCycle.h"
#include "views/publishing/PublishEvernoteComponent.h"

class MobileGoalsPresenter;

/// The month screen: one ritual, or Awesomeness, with its texts and its calendar. It only shows the pearls.
///
/// A publishing run pages it through all rituals, and meanwhile the user cannot: a note would get the wrong picture.
class ViewGoal : public Screen, public PublishSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(MonthSide *side READ side CONSTANT)
    Q_PROPERTY(PublishEvernoteComponent *publishing READ publishing CONSTANT)
    Q_PROPERTY(bool publishingShown MEMBER _publishingShown NOTIFY publishingShownChanged)
    Q_PROPERTY(QString name READ name NOTIFY ritualChanged)
    Q_PROPERTY(QString category READ category NOTIFY ritualChanged)
    Q_PROPERTY(QString commitment READ commitment NOTIFY ritualChanged)
    Q_PROPERTY(QString description READ description NOTIFY ritualChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY ritualChanged)
    Q_PROPERTY(bool bEditRitualVisible READ bEditRitualVisible NOTIFY ritualChanged)

public:
    ViewGoal(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

    [[nodiscard]] MonthSide *side() { return &_side; }
    [[nodiscard]] PublishEvernoteComponent *publishing() { return &_publishing; }
    [[nodiscard]] QString name() const { return _rituals.goalVO().name; }
    [[nodiscard]] QString category() const { return _rituals.goalVO().categoryname; }
    [[nodiscard]] QString commitment() const;
    [[nodiscard]] QString description() const { return _rituals.goalVO().description; }
    [[nodiscard]] QString reason() const { return _rituals.goalVO().reason; }
    [[nodiscard]] bool bEditRitualVisible() const { return !_rituals.bAwesome(); }

    Q_INVOKABLE void changeMonth(bool forward);
    /// Changes the ritual where the layout has no other use for a vertical swipe.
    Q_INVOKABLE void swipeVertically(bool up, bool overSidePanel);
    /// Another ritual by a key, as by a vertical swipe; a key takes no scroll away, so it works in every layout.
    Q_INVOKABLE void stepRitual(bool forward);
    Q_INVOKABLE void editRitual();
    Q_INVOKABLE void publish() { openPublishing(std::nullopt); }
    Q_INVOKABLE void goHome();

    void setupMonth(QDate date) override;
    [[nodiscard]] bool checkIfReady() const override { return _bRitualReady; }
    std::optional<GoalVO> getRitualSnapshot() override;
    [[nodiscard]] std::optional<MonthStats> getMonthStats() const override { return _monthStats; }
    void gotoNextRitual() override;
    void finishedPublishing() override;
    void evernoteAuth() override;

signals:
    void ritualChanged();
    void publishingShownChanged();

protected:
    void activate() override;
    void deactivate() override { _publishing.abandon(); }

private:
    /// Opens the publish start dialog; with a month, it proposes that one.
    void openPublishing(std::optional<QDate> month);
    void requestMonth();
    void ritualReady();
    void tourGoals(bool forward);
    void followLists();

    MobileGoalsPresenter &_viewadapter;
    RitualCycle _rituals;
    MonthSide _side;
    PublishEvernoteComponent _publishing;
    std::optional<MonthStats> _monthStats;
    bool _bRitualReady = false;
    bool _bScrollingRituals = false; ///< The publish panel is told when a month that it asked for is there.
    bool _publishingShown = false;
    bool _listsChanged = false;
};
