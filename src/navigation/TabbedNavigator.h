#pragma once

#include "navigation/Destination.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class Screen;

/// The tabs, each with its stack of screens. The screen on top of the selected tab is the active one.
class TabbedNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object owns the navigator")
    Q_PROPERTY(QStringList labels READ labels NOTIFY activeViewChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY activeViewChanged)

public:
    enum Transition { Fade, Push, Pop, Flip };
    Q_ENUM(Transition)

    using Factory = std::function<std::unique_ptr<Screen>(const Destination &)>;

    TabbedNavigator();
    ~TabbedNavigator() override;

    void setFactory(Factory factory) { _factory = std::move(factory); }

    // Each of the three replaces all tabs, and so builds new screens.
    void showHome();
    void showSettings(bool helpFirst);
    void showLogin();

    [[nodiscard]] QStringList labels() const;
    [[nodiscard]] int selectedIndex() const { return _selected; }
    Q_INVOKABLE void select(int index);

    // These work on the selected tab.
    void pushView(const Destination &destination);
    /// Does nothing on a tab's first screen.
    Q_INVOKABLE void popView();
    void popToFirstView(Transition transition);

    /// Null until there are tabs.
    [[nodiscard]] const std::shared_ptr<Screen> &activeView() const { return _active; }
    /// Whether a screen is the active one, or waits alive below it.
    [[nodiscard]] bool holds(const Screen *screen) const;
    /// What a screen is to be made from when it comes back into view, after another one has covered it.
    void remember(const Screen *screen, const Destination &destination);

signals:
    void activeViewChanged(TabbedNavigator::Transition transition);

private:
    struct Entry {
        Destination destination;
        std::shared_ptr<Screen> screen;
    };
    struct Tab {
        QString label;
        QList<Entry> stack;
    };

    void replaceTabs(const QList<std::pair<QString, Destination>> &tabs, int selected);
    void change(Transition transition, const std::function<void()> &rearrange);
    [[nodiscard]] QList<Entry> &stack() { return _tabs[_selected].stack; }

    Factory _factory;
    QList<Tab> _tabs;
    int _selected = 0;
    std::shared_ptr<Screen> _active;
};
