#include "support/PrivateBus.h"
#include "support/Waiting.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// What the web engine says of itself whenever it is loaded without a graphics card.
bool isWebEngineGreeting(const QString &message)
{
    return (message.startsWith(u"QWebEngine") && message.endsWith(u"You should not use it as a QML type.")) ||
           message.startsWith(u"No suitable graphics backend found");
}

/// A warning is a fault until proven otherwise: most come from a layout with a broken binding.
void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray line = qFormatLogMessage(type, context, message).toUtf8();
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", line.constData());
    else if (!isWebEngineGreeting(message))
        ADD_FAILURE() << line.constData();
}

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);

    // Nothing of the developer's own desktop takes part.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!PrivateBus::isInside())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    // The web view's sandbox does not start for root or in a container; its pages come from this machine alone.
    // A name that leads there too, without being one of its own, tries the guard on the pages' requests.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            R"(--host-resolver-rules="MAP elsewhere.example 127.0.0.1, MAP * ~NOTFOUND, EXCLUDE 127.0.0.1")");
    setTimeZone("America/New_York");
    const QTemporaryDir home;
    for (const char *folder : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(folder, home.path().toUtf8());

    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(failOnWarning);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return status;
}
