#include "platform/SystemdUserTimers.h"

#include "platform/FileReplacement.h"
#include "platform/UnitFiles.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr auto MANAGER_SERVICE = "org.freedesktop.systemd1"_L1;
constexpr auto MANAGER_PATH = "/org/freedesktop/systemd1"_L1;
constexpr auto MANAGER_INTERFACE = "org.freedesktop.systemd1.Manager"_L1;
constexpr auto DESCRIPTION = "Solvane's daily reminder"_L1;
/// A job that replaces whatever the manager was about to do with the unit.
constexpr auto REPLACE = "replace"_L1;
constexpr bool FOR_GOOD = false;  ///< Not just until the next boot.
constexpr bool OVER_LINKS = true; ///< Enabling replaces links to files of the same name.

} // namespace

SystemdUserTimers::SystemdUserTimers(const QString &unitFolder) : _folder(unitFolder) {}

std::unique_ptr<SystemdUserTimers> SystemdUserTimers::ofSession()
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus || !bus->isServiceRegistered(MANAGER_SERVICE).value())
        return nullptr;
    return std::make_unique<SystemdUserTimers>(userUnitFolder());
}

QString SystemdUserTimers::userUnitFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/systemd/user"_s;
}

bool SystemdUserTimers::daily(const QString &name, QTime time, const QStringList &command)
{
    bool changed = false;
    const QString timer = name + u".timer"_s;
    if (!write(name + u".service"_s, UnitFiles::service(DESCRIPTION, command), changed) ||
        !write(timer, UnitFiles::timer(DESCRIPTION, time), changed))
        return false;
    // A timer that runs already takes its new time when it restarts.
    return (!changed || call(u"Reload"_s, {})) &&
           call(u"EnableUnitFiles"_s, {QStringList{timer}, FOR_GOOD, OVER_LINKS}) &&
           call(u"RestartUnit"_s, {timer, REPLACE});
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

bool SystemdUserTimers::call(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(MANAGER_SERVICE, MANAGER_PATH, MANAGER_INTERFACE, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message).type() == QDBusMessage::ReplyMessage;
}
