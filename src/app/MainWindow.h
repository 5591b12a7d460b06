#pragma once

#include "app/ReturnPressesButtons.h"

#include <QQmlEngine>

#include <functional>
#include <memory>

class QQuickWindow;
class SolvaneMobileVede;
class StartRequests;

/// The app's one window. It tells the application object of resizing, of going to the background and back, and of
/// the first load on screen.
class MainWindow : public QObject {
public:
    /// Shows the screens of a started app, which must outlive the window.
    explicit MainWindow(SolvaneMobileVede &application);
    /// Shows only why the app cannot run.
    explicit MainWindow(const QString &failure);
    ~MainWindow() override;

    /// Brings the window forward, as the desktop does for a program that is started again, whenever a later start
    /// on the data folder asks. Nothing without `requests`.
    void comeForwardFor(const StartRequests *requests);

    /// Null when the layouts could not be loaded.
    [[nodiscard]] QQuickWindow *window() const { return _window.get(); }

    /// Called when the week screen is first on show with what the database holds.
    std::function<void()> firstLoadDrawn;

private:
    void load(const QString &layout, const QVariantMap &properties);
    void followApplication(SolvaneMobileVede &application);

    /// Not an application engine, whose file selector would search for variants of each pearl that changes.
    QQmlEngine _engine;
    ReturnPressesButtons _returnKey;
    std::unique_ptr<QQuickWindow> _window;
};
