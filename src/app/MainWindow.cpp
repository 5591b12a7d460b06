#include "app/MainWindow.h"

#include "app/SolvaneMobileVede.h"
#include "components/TargetRings.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

using namespace Qt::StringLiterals;

namespace {

/// Scripts that wait for the app to be up turn this on with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(startup, "solvane.startup", QtWarningMsg)

void registerFonts()
{
    if (!QFont::substitutes(u"Vudoroze"_s).isEmpty())
        return;
    for (const QString &file : {u"Vudoroze-Regular"_s, u"Vudoroze-Bold"_s, u"Vudoroze2-Bold"_s}) {
        const int id = QFontDatabase::addApplicationFont(u":/assets/fonts/%1.ttf"_s.arg(file));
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
    _window->setVisibility(device.fillsScreen ? QWindow::Maximized : QWindow::Windowed);
}

MainWindow::MainWindow(const QString &failure)
{
    load(u"CannotStart"_s, {{u"reason"_s, failure}});
}

MainWindow::~MainWindow()
{
    if (_window)
        _window->disconnect(this);
}

void MainWindow::load(const QString &layout, const QVariantMap &properties)
{
    registerFonts();
    QGuiApplication::setWindowIcon(QIcon(u":/assets/images/appicon_256.png"_s));
    _engine.addImportPath(u":/qml"_s);
    _engine.addImageProvider(u"rings"_s, new TargetRings);
    QQmlComponent component(&_engine, QUrl(u"qrc:/qml/Solvane/app/%1.qml"_s.arg(layout)));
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
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [&application](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            application.activate();
        else
            application.suspend();
    });

    const auto tellWhenDrawn = [this, &application] {
        connect(
            window(), &QQuickWindow::frameSwapped, this,
            [this, &application] {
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
