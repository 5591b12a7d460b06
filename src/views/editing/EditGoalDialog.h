/*
 * Adds weekdays, commitment, category, reason and the deactivated state to the shared name and
 * description form. The base class drives saving and deleting, and calls the three overrides here
 * to check the form and send it. Until then edits stay in the fields below.
 */
#pragma once

#include "views/editing/CategoryPicker.h"
#include "views/editing/DialogScreen.h"

/// Adds a ritual, or edits, deactivates or deletes the one that it was given.
class EditGoalDialog : public DialogScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(CategoryPicker *category READ category CONSTANT)
    /// Whether each weekday is ticked, from Sunday.
    Q_PROPERTY(QList<bool> days READ days NOTIFY targetChanged)
    Q_PROPERTY(bool commitment READ isCommitment NOTIFY targetChanged)
    Q_PROPERTY(bool deactivated MEMBER _deactivated NOTIFY deactivatedChanged)
    Q_PROPERTY(QString reason MEMBER _reason NOTIFY reasonChanged)

public:
    EditGoalDialog(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

    [[nodiscard]] CategoryPicker *category() { return &_category; }
    [[nodiscard]] QList<bool> days() const;
    [[nodiscard]] bool isCommitment() const { return _target.isCommitment(); }

    // Days count from 0 for Sunday to 6 for Saturday.
    Q_INVOKABLE void toggleDay(int daysFromSunday);
    Q_INVOKABLE void toggleCommitment();

signals:
    void targetChanged();
    void deactivatedChanged();
    void reasonChanged();

protected:
    [[nodiscard]] std::optional<QString> check() override;
    void sendSave() override;
    void sendDelete() override;

private:
    // Looked up afresh at each call, so it follows a sync while the dialog is open.
    [[nodiscard]] GoalVO workingCopy() const;
    [[nodiscard]] bool isNameTaken() const;

    const MobileGoalsPresenter &_viewadapter;
    // Stays above the picker, the deactivated flag and the reason: members are initialised in this
    // order, and those three read it.
    GoalVO _handedOver;
    CategoryPicker _category;
    TargetDays _target;
    bool _deactivated;
    QString _reason;
};
