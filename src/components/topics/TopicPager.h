#pragma once

#include "navigation/Screen.h"

/// A screen that shows one topic of a `TopicList`, and pages round through the others.
class TopicPager : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    /// The key of the topic on show; empty when the screen was given none.
    Q_PROPERTY(QString topic READ topic NOTIFY topicChanged)
    Q_PROPERTY(QString title READ title NOTIFY topicChanged)

public:
    explicit TopicPager(const ScreenSetup &setup);

    [[nodiscard]] QString topic() const { return _settingList.value(_settingIndex); }
    [[nodiscard]] QString title() const { return _titles.value(_settingIndex); }

    /// Goes to the neighbouring topic that has a page.
    Q_INVOKABLE void changeSetting(bool forward);

signals:
    void topicChanged();

protected:
    [[nodiscard]] virtual bool hasPage(const QString & /*key*/) const { return true; }
    /// The page of `topic` is about to be shown.
    virtual void setupView() {}

    void activate() override { setupView(); }

private:
    QStringList _settingList;
    QStringList _titles;
    qsizetype _settingIndex = -1;
};
