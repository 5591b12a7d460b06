#pragma once

#include "models/Context.h"
#include "navigation/LayoutState.h"
#include "navigation/TabbedNavigator.h"

#include <QtQml/qqmlregistration.h>

/// What a screen is made from.
struct ScreenSetup {
    Context context;
    TabbedNavigator &navigator;
    Destination destination;
};

/// The state and behaviour of one screen. Its layout is the QML type of the same name with "Form" appended.
///
/// A screen is made when it becomes the active one and dropped when it stops being so, unless it `staysAlive`.
class Screen : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(LayoutStates::LayoutState currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    explicit Screen(const ScreenSetup &setup);

    [[nodiscard]] ScreenId id() const { return _destination.screen; }
    [[nodiscard]] bool isActive() const { return _active; }
    /// Whether the screen keeps its state while another one covers it.
    [[nodiscard]] virtual bool staysAlive() const { return false; }

    [[nodiscard]] LayoutState currentState() const { return _currentState; }
    /// The layout state that the screen should be in; by default that of the device and its orientation.
    [[nodiscard]] virtual LayoutState getCurrentViewState() const;
    void refreshState();

    /// For the navigator.
    void setActive(bool active);
    /// The app is going into the background or ending: keep what must not be lost.
    virtual void suspend() {}

    /// Leaves this screen for the one below it.
    Q_INVOKABLE void pop();
    /// Leaves the settings tabs for the week screen.
    Q_INVOKABLE void showHome();

signals:
    void currentStateChanged();
    void activeChanged();

protected:
    virtual void activate() {}
    virtual void deactivate() {}

    /// Like `pop`, these do nothing once the screen has been left, so a second tap cannot navigate twice.
    void push(const Destination &destination);
    void popToFirstView(TabbedNavigator::Transition transition);

    /// Makes the screen come back with this navigation data when it has been covered.
    void remember(const decltype(Destination::data) &data);

    /// The navigation data, or null when the screen was given none of this type.
    template <class Data>
    [[nodiscard]] const Data *data() const
    {
        return std::get_if<Data>(&_destination.data);
    }

    template <class Event>
    void send(const Event &event) const
    {
        _context.send(event);
    }

    [[nodiscard]] const Context &context() const { return _context; }
    [[nodiscard]] ApplicationDataModel &app() const { return _context.app; }
    [[nodiscard]] MobileAppDataModel &mobile() const { return _context.mobile; }
    [[nodiscard]] TabbedNavigator &navigator() const { return _navigator; }

private:
    Context _context;
    TabbedNavigator &_navigator;
    Destination _destination;
    LayoutState _currentState = LayoutState::LandscapeTablet;
    bool _active = false;
};
