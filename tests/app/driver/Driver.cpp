#include "app/SolvaneMobileVede.h"
#include "app/driver/Steps.h"
#include "services/SHA1.h"

#include <QCoreApplication>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/// Loaded into the real program through QT_QPA_GENERIC_PLUGINS=driver:FIRST_STEP, it plays steps and syncs without
/// pause, and prints each step's number when that has returned. With driver:as:USER it only signs in as that user,
/// and prints 0 when it has asked to. With driver:behind it minimises the window behind another, prints "behind",
/// and prints "front" when the window is active again.
class Driver : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject *create(const QString & /*name*/, const QString &firstStep) override
    {
        if (firstStep.startsWith(u"as:"))
            _user = firstStep.mid(3);
        _behind = firstStep == u"behind";
        _step = firstStep.toInt();
        auto *timer = new QTimer;
        timer->callOnTimeout(this, &Driver::play);
        QMetaObject::invokeMethod(
            this, [timer] { timer->start(4ms); }, Qt::QueuedConnection);
        return timer;
    }

private:
    void play()
    {
        SolvaneMobileVede &application = SolvaneMobileVede::getInstance();
        if (!application.mobile.initialLoadDone)
            return;
        if (_behind) {
            if (!std::exchange(_signedIn, true))
                stepBack();
            return;
        }
        if (!_user.isEmpty()) {
            if (!std::exchange(_signedIn, true)) {
                application.context.send(
                    LoginEvent{.type = LoginEvent::SIGNIN, .user1 = _user, .pass1 = SHA1::hash(u"secret"_s)});
                std::printf("0\n");
                std::fflush(stdout);
            }
            return;
        }
        if (!std::exchange(_signedIn, true))
            application.context.send(LoginEvent{
                .type = LoginEvent::SIGNIN, .user1 = u"ada@example.org"_s, .pass1 = SHA1::hash(u"secret"_s)});
        else if (application.mobile.loggedIn && !application.app.bSyncInProgress() && _step % 20 == 0)
            application.context.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});

        playStep(application, _step);
        std::printf("%d\n", _step++);
        std::fflush(stdout);
    }

    void stepBack()
    {
        QWindow *main = QGuiApplication::focusWindow();
        auto *cover = new QWindow;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, cover, [main, cover](QWindow *focus) {
            if (focus == cover)
                say("behind");
            else if (focus == main && !(main->windowStates() & Qt::WindowMinimized))
                say("front");
        });
        main->showMinimized();
        cover->resize(main->size());
        cover->show();
    }

    static void say(const char *line)
    {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }

    QString _user;
    bool _behind = false;
    int _step = 0;
    bool _signedIn = false;
};

#include "Driver.moc"
