/*
 * Loads one QML layout into the window and ties it to the application object. Both constructors go
 * through `load`, but only a started app goes on to `followApplication`, which passes on resizes
 * and changes of the application state. The first load is told in two steps: the presenter's first
 * grouped list, then the next swapped frame. Later starts reach the window through
 * `comeForwardFor`.
 */
#include "app/MainWindow.h"

#include "app/SolvaneMobileVede.h"
#include "components/TargetRings.h"
#include "components/controls/TextFieldReader.h"
#include "platform/Session.h"
#include "platform/StartRequests.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QResource>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

using namespace Qt::StringLiterals;

namespace {

/// Scripts that wait for the app to be up turn this on with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(startup, "solvane.startup", QtWarningMsg)

void registerFonts()
{
    // Substitutions last as long as the process, and a second window is made when the database
    // fails during a run, so the fonts may be registered already.
    if (!QFont::substitutes(u"Vudoroze"_s).isEmpty())
        return;
    for (const QString &file : {u"Vudoroze-Regular"_s, u"Vudoroze-Bold"_s, u"Vudoroze2-Bold"_s}) {
        // The fonts are read where the program file maps them: a copy of each would stay in memory for the whole run.
        const QResource font(u":/assets/fonts/%1.ttf"_s.arg(file));
        // `data()` gives the bytes as they are stored, so the font resources must not be
        // compressed.
        const int id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), static_cast<qsizetype>(font.size())));
        // The name before the dash stands for the families in the file: "Vudoroze-Regular" and
        // "Vudoroze-Bold" both add to "Vudoroze", while "Vudoroze2-Bold" gets a name of its own.
        QFont::insertSubstitutions(file.section(u'-', 0, 0), QFontDatabase::applicationFontFamilies(id));
    }
    QGuiApplication::setFont(QFont(u"Vudoroze"_s));
}

} // namespace

MainWindow::MainWindow(SolvaneMobileVede &application)
{
    const DeviceFacts &device = application.platform.device;
    load(u"Main"_s, {{u"navigator"_s, QVariant::fromValue(&application.navigator)},
                     {u"width"_s, device.size.width()},
                     {u"height"_s, device.size.height()}});
    if (!_window)
        return;
    followApplication(application);
    // This shows the window, so it follows the connections, which then hear of the size that
    // maximizing gives.
    _window->setVisibility(device.fillsScreen ? QWindow::Maximized : QWindow::Windowed);
}

MainWindow::MainWindow(const QString &failure)
{
    load(u"CannotStart"_s, {{u"reason"_s, failure}});
}

MainWindow::~MainWindow()
{
    // The window is destroyed before the base class would cut its connections; a signal sent on
    // the way would run a lambda on a half-destroyed object.
    if (_window)
        _window->disconnect(this);
}

void MainWindow::comeForwardFor(const StartRequests *requests)
{
    if (!requests || !_window)
        return;
    connect(requests, &StartRequests::arrived, this, [this](const StartRequest &request) {
        // Wayland lets a window come forward only with the desktop's leave, which Qt takes from here.
        if (!request.activationToken.isEmpty() && QGuiApplication::platformName() == u"wayland")
            qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
        // Clears the minimized state alone, so a maximized window comes back maximized.
        _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
        if (Session::isWatched())
            _window->raise();
        _window->requestActivate();
    });
}

void MainWindow::load(const QString &layout, const QVariantMap &properties)
{
    registerFonts();
    TextFieldReader::install();
    // The desktop shows the window's icon small; a larger picture would only be held in memory.
    QGuiApplication::setWindowIcon(QIcon(u":/assets/images/appicon_64.png"_s));
    // The import path and the image provider must be in place before the component is created, as
    // the layout looks them up while it loads.
    _engine.addImportPath(u":/qml"_s);
    _engine.addImageProvider(u"rings"_s, new TargetRings);
    QQmlComponent component(&_engine, QUrl(u"qrc:/qml/Solvane/app/%1.qml"_s.arg(layout)));
    // The caller owns the created object. `_window` is declared after `_engine`, so the window
    // goes first and never outlives its engine.
    _window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties)));
    if (!_window) {
        qCritical().noquote() << component.errorString();
        return;
    }
    _window->installEventFilter(&_returnKey);
}

void MainWindow::followApplication(SolvaneMobileVede &application)
{
    const auto resized = [this, &application] { application.resize(_window->size()); };
    connect(window(), &QWindow::widthChanged, this, resized);
    connect(window(), &QWindow::heightChanged, this, resized);
    // Every state but active suspends the app, so losing the focus is enough to have the settings
    // saved.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [&application](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            application.activate();
        else
            application.suspend();
    });

    const auto tellWhenDrawn = [this, &application] {
        // The frame may be swapped on the render thread; with `this` as the context, the lambda
        // still runs on the window's own thread.
        connect(
            window(), &QQuickWindow::frameSwapped, this,
            [this, &application] {
                // The start benchmark waits for the word "drawn" in this message.
                qCInfo(startup, "first load drawn");
                if (firstLoadDrawn)
                    firstLoadDrawn();
                application.firstLoadDrawn();
            },
            Qt::SingleShotConnection);
    };
    connect(&application.mobileViewMap.presenter, &MobileGoalsPresenter::goalListGroupedChange, this, tellWhenDrawn,
            Qt::SingleShotConnection);
}
