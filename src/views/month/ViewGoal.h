#pragma once

#include "navigation/Screen.h"
#include "views/month/MonthSide.h"
#include "views/month/RitualCycle.h"

class MobileGoalsPresenter;

/// The month screen: one ritual, or Awesomeness, with its texts and its calendar. It only shows the pearls.
class ViewGoal : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(MonthSide *side READ side CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY ritualChanged)
    Q_PROPERTY(QString category READ category NOTIFY ritualChanged)
    Q_PROPERTY(QString commitment READ commitment NOTIFY ritualChanged)
    Q_PROPERTY(QString description READ description NOTIFY ritualChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY ritualChanged)
    Q_PROPERTY(bool bEditRitualVisible READ bEditRitualVisible NOTIFY ritualChanged)

public:
    static constexpr QLatin1StringView SNAPSHOT_FILE{"tempimage.png"};

    ViewGoal(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

    [[nodiscard]] MonthSide *side() { return &_side; }
    [[nodiscard]] QString name() const { return _rituals.goalVO().name; }
    [[nodiscard]] QString category() const { return _rituals.goalVO().categoryname; }
    [[nodiscard]] QString commitment() const;
    [[nodiscard]] QString description() const { return _rituals.goalVO().description; }
    [[nodiscard]] QString reason() const { return _rituals.goalVO().reason; }
    [[nodiscard]] bool bEditRitualVisible() const { return !_rituals.bAwesome(); }

    Q_INVOKABLE void changeMonth(bool forward);
    /// Changes the ritual where the layout has no other use for a vertical swipe.
    Q_INVOKABLE void swipeVertically(bool up, bool overSidePanel);
    Q_INVOKABLE void editRitual();
    Q_INVOKABLE void goHome();

    void setupMonth(std::optional<QDate> date);
    [[nodiscard]] bool checkIfReady() const { return _bRitualReady; }
    std::optional<GoalVO> getRitualSnapshot();
    [[nodiscard]] std::optional<MonthStats> getMonthStats() const { return _monthStats; }
    void gotoNextRitual();

signals:
    void ritualChanged();

protected:
    void activate() override;

private:
    void requestMonth();
    void ritualReady();
    void tourGoals(bool forward);
    void followLists();

    MobileGoalsPresenter &_viewadapter;
    RitualCycle _rituals;
    MonthSide _side;
    std::optional<MonthStats> _monthStats;
    bool _bRitualReady = false;
    bool _listsChanged = false;
};
