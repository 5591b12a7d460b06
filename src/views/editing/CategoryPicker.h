#pragma once

#include "records/CategoryVO.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MobileGoalsPresenter;
class RecordKeys;

/// The choice of a ritual's category. It goes by key, since names can repeat, and so outlasts a sync that renames,
/// reorders or re-keys the categories. Without its category it stands on the first.
class CategoryPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ritual dialog owns its picker")
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)

public:
    CategoryPicker(const MobileGoalsPresenter &viewadapter, const RecordKeys &keys, const QString &categoryKey);

    [[nodiscard]] QStringList names() const;
    [[nodiscard]] int index() const;
    /// None when there is no category at all.
    [[nodiscard]] std::optional<CategoryVO> selected() const;
    /// Whether the user has chosen, even if that came back to the first choice.
    [[nodiscard]] bool wasChanged() const { return _bCategoryChanged; }

    Q_INVOKABLE void pick(int index);

signals:
    void namesChanged();
    void indexChanged();

private:
    const CategoryList &_goalCategories;
    const RecordKeys &_keys;
    QString _key;
    bool _bCategoryChanged = false;
};
