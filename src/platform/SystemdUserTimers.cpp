#include "platform/SystemdUserTimers.h"

#include "platform/FileReplacement.h"
#include "platform/ServiceManagerBus.h"
#include "platform/UnitFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr auto DESCRIPTION = "Solvane's daily reminder"_L1;
/// A job that replaces whatever the manager was about to do with the unit.
constexpr auto REPLACE = "replace"_L1;
constexpr bool FOR_GOOD = false;  ///< Not just until the next boot.
constexpr bool OVER_LINKS = true; ///< Enabling replaces links to files of the same name.

} // namespace

SystemdUserTimers::SystemdUserTimers(const QString &unitFolder) : _folder(unitFolder) {}

QString SystemdUserTimers::userUnitFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/systemd/user"_s;
}

UserTimers::Refusal SystemdUserTimers::daily(const QString &name, QTime time, const QStringList &command)
{
    if (!UnitFiles::canStart(command.value(0)))
        return u"the service manager cannot start a program from the folder '%1', whose name holds a quote, an "
               "apostrophe, a backslash or a control character"_s.arg(QFileInfo(command.value(0)).absolutePath());
    if (!managerAnswers())
        return u"there is no service manager in this session to start it"_s;
    bool changed = false;
    const QString timer = name + u".timer"_s;
    if (!write(name + u".service"_s, UnitFiles::service(DESCRIPTION, command), changed) ||
        !write(timer, UnitFiles::timer(DESCRIPTION, time), changed))
        return u"its timer could not be written into '%1'"_s.arg(_folder.path());
    // A timer that runs already takes its new time when it restarts.
    if ((changed && !call(u"Reload"_s, {})) ||
        !call(u"EnableUnitFiles"_s, {QStringList{timer}, FOR_GOOD, OVER_LINKS}) ||
        !call(u"RestartUnit"_s, {timer, REPLACE}))
        return u"the service manager did not take its timer"_s;
    return std::nullopt;
}

bool SystemdUserTimers::has(const QString &name) const
{
    return _folder.exists(name + u".timer"_s);
}

void SystemdUserTimers::remove(const QString &name)
{
    const QString timer = name + u".timer"_s;
    if (!_folder.exists(timer))
        return;
    call(u"StopUnit"_s, {timer, REPLACE});
    call(u"DisableUnitFiles"_s, {QStringList{timer}, FOR_GOOD});
    _folder.remove(timer);
    _folder.remove(name + u".service"_s);
    call(u"Reload"_s, {});
}

bool SystemdUserTimers::write(const QString &file, const QString &text, bool &changed) const
{
    QFile current(_folder.filePath(file));
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text.toUtf8())
        return true;
    changed = true;
    return _folder.mkpath(u"."_s) && !replaceFile(_folder.filePath(file), text.toUtf8());
}

bool SystemdUserTimers::managerAnswers()
{
    // A manager that the bus starts on demand, or that has yet to take its name, answers once it is there.
    const QDBusMessage ping = QDBusMessage::createMethodCall(ServiceManagerBus::SERVICE, ServiceManagerBus::PATH,
                                                             u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    return QDBusConnection::sessionBus().call(ping).type() == QDBusMessage::ReplyMessage;
}

bool SystemdUserTimers::call(const QString &method, const QVariantList &arguments)
{
    return QDBusConnection::sessionBus().call(ServiceManagerBus::call(method, arguments)).type() ==
           QDBusMessage::ReplyMessage;
}
