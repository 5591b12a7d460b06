#pragma once

#include "navigation/Screen.h"

#include <QQuickItem>
#include <QVariantAnimation>

/// Shows the form of the navigator's active screen, and moves it in over the one before.
class ScreenHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabbedNavigator *navigator MEMBER _navigator NOTIFY navigatorChanged REQUIRED)
    Q_PROPERTY(TabbedNavigator::Transition transition MEMBER _transition NOTIFY progressChanged)
    /// From 0 to 1 over a transition.
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)

public:
    explicit ScreenHost(QQuickItem *parent = nullptr);
    ~ScreenHost() override;

    [[nodiscard]] bool isMoving() const { return _animation.state() == QAbstractAnimation::Running; }
    [[nodiscard]] QQuickItem *activeForm() const { return _activeForm; }

signals:
    void navigatorChanged();
    void progressChanged();

protected:
    void componentComplete() override;

private:
    /// A form keeps its screen alive, since its bindings read from it to the last.
    struct Shown {
        std::shared_ptr<Screen> screen;
        QQuickItem *form;
    };

    void showActiveView(TabbedNavigator::Transition transition);
    QQuickItem *formOf(const std::shared_ptr<Screen> &screen);
    void putAwayAllBut(const QQuickItem *leaving);
    /// Gives the keyboard to the first control of a form that comes on show, so that a screen reader tells where the
    /// user is; a pop-up that has the keyboard keeps it, and the form's control takes it when the pop-up closes.
    void focusFirstControl(QQuickItem *form);
    /// The keyboard stays on the active form or a pop-up: where it falls elsewhere, as when its item has gone or a
    /// pop-up that closes with the screen before gives it back there, the active form takes it.
    void catchFocus();

    TabbedNavigator *_navigator = nullptr;
    TabbedNavigator::Transition _transition = TabbedNavigator::Fade;
    double _progress = 1;
    QVariantAnimation _animation;
    QList<Shown> _shown;
    QQuickItem *_activeForm = nullptr;
    QHash<QByteArray, QQmlComponent *> _components;
};
