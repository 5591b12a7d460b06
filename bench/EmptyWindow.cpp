// The floor of the start figures: an empty Qt Quick Controls window, which says when it has drawn its first frame.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls.Basic\nApplicationWindow { width: 960; height: 640; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                     [] { qInfo("drawn"); });
    return QGuiApplication::exec();
}
