#pragma once

#include <QQmlApplicationEngine>

class QQuickWindow;
class SolvaneMobileVede;

/// The app's one window. It tells the application object of resizing, and of going to the background and back.
class MainWindow : public QObject {
public:
    /// Shows the screens of a started app, which must outlive the window.
    explicit MainWindow(SolvaneMobileVede &application);
    /// Shows only why the app cannot run.
    explicit MainWindow(const QString &failure);
    ~MainWindow() override;

    /// Null when the layouts could not be loaded.
    [[nodiscard]] QQuickWindow *window() const { return _window; }

private:
    void load(const QString &layout, const QVariantMap &properties);
    void followApplication(SolvaneMobileVede &application);

    QQmlApplicationEngine _engine;
    QQuickWindow *_window = nullptr;
};
