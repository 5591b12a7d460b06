/*
 * Fills in what ListScreen leaves open for rituals: the rows, the dialog and the storing of a
 * drop.
 */
#pragma once

#include "views/editing/ListScreen.h"

class MobileGoalsPresenter;

/// The ritual list: the active rituals, then the deactivated ones.
class EditGoals : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditGoals(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

    // Depends on whether there are rituals, so it must be refreshed when the list changes.
    [[nodiscard]] LayoutState getCurrentViewState() const override;

protected:
    void openDialog(const QString &key) override;
    void storeOrder(const QStringList &keys, int dropped) override;

private:
    void showRituals();

    const MobileGoalsPresenter &_viewadapter;
};
