#pragma once

#include "views/editing/ListScreen.h"

class MobileGoalsPresenter;

/// The category list, whose order is that of the week screen's groups.
class EditCategories : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    EditCategories(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter);

protected:
    void openDialog(const QString &key) override;
    void storeOrder(const QStringList &keys, int dropped) override;

private:
    void showCategories();

    const CategoryList &_categoryList;
};
