#pragma once

#include "views/editing/DialogScreen.h"

class MobileGoalsPresenter;

/// Adds a category, or edits or deletes the one that it was given.
class EditCategoryDialog : public DialogScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditCategoryDialog(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

protected:
    [[nodiscard]] std::optional<QString> check() override;
    void sendSave() override;
    void sendDelete() override;

private:
    [[nodiscard]] CategoryVO workingCopy() const;

    const CategoryList &_categoryList;
    CategoryVO _handedOver;
};
