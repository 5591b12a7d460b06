/*
 * Plays systemd's user manager on the session bus, so that D-Bus calls to it can be tested without
 * the real one. The constructor starts a thread and registers a virtual object there; each Manager
 * call then reaches handleMessage, which waits out the latency, takes the lock, records the call
 * and replies. A unit's text moves from the folder's file to the loaded texts and from there to
 * the running ones, so a changed file has no effect until it is loaded again. Scopes need no file
 * and are kept apart. The getters share the lock, since they are called from outside that thread.
 */
#include "FakeServiceManager.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A name of its own keeps this connection apart from QDBusConnection::sessionBus() in the same
// process, and the destructor closes it by this name. Two fakes alive at once would share the
// connection.
const QString CONNECTION = u"fakeServiceManager"_s;
}

/// One change that enabling or disabling made: its kind, the link, and what it points to.
struct UnitFileChange {
    QString type;
    QString file;
    QString destination;
};
Q_DECLARE_METATYPE(UnitFileChange)

QDBusArgument &operator<<(QDBusArgument &argument, const UnitFileChange &change)
{
    argument.beginStructure();
    // Travels as the D-Bus type (sss); operator>> must read the three in this same order.
    argument << change.type << change.file << change.destination;
    argument.endStructure();
    return argument;
}

// The constness of the argument matters: by it QDBusArgument chooses between opening a structure
// to read and opening one to write.
const QDBusArgument &operator>>(const QDBusArgument &argument, UnitFileChange &change)
{
    argument.beginStructure();
    argument >> change.type >> change.file >> change.destination;
    argument.endStructure();
    return argument;
}

// Works directly on the private state of its FakeServiceManager. handleMessage takes the lock once
// for the whole call; startScope and answer rely on that and must not lock again, since a QMutex
// is not recursive.
class ManagerObject final : public QDBusVirtualObject {
public:
    explicit ManagerObject(FakeServiceManager &state) : _state(state) {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // A ping is answered ahead of the latency and the record, so it neither waits nor shows up
        // in calls().
        if (message.interface() == u"org.freedesktop.DBus.Peer" && message.member() == u"Ping") {
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != u"org.freedesktop.systemd1.Manager")
            return false;
        // Sleeping before the lock is taken leaves the getters free meanwhile. The thread itself
        // is held, so calls queue: two at a latency of 100 ms take at least 200 ms.
        QThread::msleep(_state._latency.count());
        const QMutexLocker locker(&_state._lock);
        // Enabling a.timer and b.timer with the flags false and true is recorded as
        // "EnableUnitFiles a.timer,b.timer false true".
        QStringList words{message.member()};
        for (const QVariant &argument : message.arguments())
            words.append(argument.typeId() == QMetaType::QStringList ? argument.toStringList().join(u',')
                                                                     : argument.toString());
        _state._calls.append(words.join(u' '));
        if (message.member() == u"StartTransientUnit") {
            startScope(message, connection);
            return true;
        }
        if (message.member() == u"Subscribe") {
            _state._subscribers.append(message.service());
            connection.send(message.createReply());
            return true;
        }
        connection.send(answer(message));
        return true;
    }

private:
    /// Only a scope, of processes that run, under a name that no unit has; the job ends after the answer, and only
    /// subscribers hear of it.
    void startScope(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QVariantList arguments = message.arguments();
        const auto refuse = [&](const QString &error, const QString &text) {
            connection.send(message.createErrorReply(error, text));
        };
        // The signature fixes the number and the types of the arguments, which the indexing and
        // the cast to QDBusArgument below depend on.
        if (message.signature() != u"ssa(sv)a(sa(sv))")
            return refuse(u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"Invalid arguments."_s);
        const QString name = arguments[0].toString();
        // Backslashes are allowed because systemd escapes with them: "app-a\x2db.scope" passes, "a
        // b.scope" does not.
        if (!QRegularExpression(u"^[A-Za-z0-9:_.\\\\-]+\\.scope$"_s).match(name).hasMatch())
            return refuse(u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"Unit name %1 is not valid."_s.arg(name));
        // Scopes are not removed once made, so a name can be used once in the life of the fake.
        if (_state._scopes.contains(name) || QDir(_state._folder).exists(name))
            return refuse(u"org.freedesktop.systemd1.UnitExists"_s, u"Unit %1 already exists."_s.arg(name));
        if (!QStringList{u"replace"_s, u"fail"_s}.contains(arguments[1].toString()))
            return refuse(u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"Job mode is invalid."_s);
        QList<uint> processes;
        // Must be const, or beginArray and beginStructure would be the overloads that write. Each
        // turn of the loop has to consume one whole (sv) structure to reach the next.
        const auto properties = arguments[2].value<QDBusArgument>();
        properties.beginArray();
        while (!properties.atEnd()) {
            QString property;
            QDBusVariant value;
            properties.beginStructure();
            properties >> property >> value;
            properties.endStructure();
            if (property == u"PIDs")
                processes = qdbus_cast<QList<uint>>(value.variant());
            else if (!QStringList{u"Description"_s, u"CollectMode"_s, u"Slice"_s}.contains(property))
                return refuse(u"org.freedesktop.DBus.Error.PropertyReadOnly"_s,
                              u"Cannot set property %1, or unknown property."_s.arg(property));
        }
        properties.endArray();
        // Catches both a missing PIDs property and an empty list.
        if (processes.isEmpty())
            return refuse(u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"Scope without processes."_s);
        // One process that is gone refuses the whole call, before any state has changed.
        for (const uint process : processes) {
            if (!QFile::exists(u"/proc/%1"_s.arg(process)))
                return refuse(u"org.freedesktop.DBus.Error.UnixProcessIdUnknown"_s,
                              u"Failed to add PIDs to scope's control group: No such process"_s);
        }
        // Stored before the reply is sent, so a caller that has its answer finds the scope in
        // scopes().
        _state._scopes.insert(name, processes);
        const uint id = ++_state._jobs;
        const QDBusObjectPath job(u"/org/freedesktop/systemd1/job/%1"_s.arg(id));
        connection.send(message.createReply(QVariant::fromValue(job)));
        if (_state._subscribers.isEmpty())
            return;
        QDBusMessage ended = QDBusMessage::createSignal(u"/org/freedesktop/systemd1"_s,
                                                        u"org.freedesktop.systemd1.Manager"_s, u"JobRemoved"_s);
        // The path is the one from the reply, by which a listener can tell its own job from
        // others.
        ended << id << QVariant::fromValue(job) << name << u"done"_s;
        connection.send(ended);
    }

    // Carries out the calls on unit files and units, and returns the reply for handleMessage to
    // send.
    [[nodiscard]] QDBusMessage answer(const QDBusMessage &message)
    {
        const QVariantList arguments = message.arguments();
        const QString member = message.member();
        const QDir folder(_state._folder);
        const auto noUnit = [&](const QString &name) {
            return message.createErrorReply(u"org.freedesktop.systemd1.NoSuchUnit"_s,
                                            u"Unit %1 not found."_s.arg(name));
        };
        // No value means that the file could not be opened; an empty file gives an empty text,
        // which still counts as a unit.
        const auto text = [&](const QString &name) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::ReadOnly) ? std::optional(QString::fromUtf8(file.readAll())) : std::nullopt;
        };
        // Starts and stops all name this one job, and no JobRemoved follows them.
        const auto job = [&] {
            return message.createReply(QVariant::fromValue(QDBusObjectPath(u"/org/freedesktop/systemd1/job/1"_s)));
        };

        // Clearing first makes the manager forget units whose files are gone. Running units keep
        // the text they were started with.
        if (member == u"Reload" && arguments.isEmpty()) {
            _state._loaded.clear();
            for (const QString &name : folder.entryList(QDir::Files))
                _state._loaded.insert(name, *text(name));
            return message.createReply();
        }
        // The flags after the names are recorded with the call but do not change the result.
        if ((member == u"EnableUnitFiles" && arguments.size() == 3) ||
            (member == u"DisableUnitFiles" && arguments.size() == 2)) {
            const bool enabling = member == u"EnableUnitFiles";
            QList<UnitFileChange> changes;
            bool installs = false;
            for (const QString &name : arguments[0].toStringList()) {
                const auto unit = text(name);
                if (enabling && !unit)
                    return message.createErrorReply(u"org.freedesktop.systemd1.NoSuchUnit"_s,
                                                    u"Unit file %1 does not exist."_s.arg(name));
                // The two lines must follow each other exactly, and the leading newline means that
                // the section cannot open the file. When disabling, a file that is gone is no
                // error.
                installs = installs || (unit && unit->contains(u"\n[Install]\nWantedBy=timers.target\n"));
                const QString link = folder.filePath(u"timers.target.wants/"_s + name);
                // A unit that is already enabled adds no change. The link is only reported; none
                // is made on disk.
                if (enabling && installs && !_state._enabled.contains(name)) {
                    _state._enabled.append(name);
                    changes.append({u"symlink"_s, link, folder.filePath(name)});
                } else if (!enabling && _state._enabled.removeAll(name) > 0) {
                    changes.append({u"unlink"_s, link, {}});
                }
            }
            // Enabling replies with a boolean and then the changes, disabling with the changes
            // alone.
            QDBusMessage reply = message.createReply();
            if (enabling)
                reply << installs;
            return reply << QVariant::fromValue(changes);
        }
        // From here on a call must carry a unit name and a job mode.
        if (arguments.size() != 2 || !QStringList{u"replace"_s, u"fail"_s}.contains(arguments[1].toString()))
            return message.createErrorReply(u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"Invalid call."_s);
        const QString name = arguments[0].toString();
        // A unit that no reload has read yet is read when first needed; one read before stays as it was read.
        if (!_state._loaded.contains(name) && text(name))
            _state._loaded.insert(name, *text(name));
        if (member == u"StartUnit" || member == u"RestartUnit") {
            if (!_state._loaded.contains(name))
                return noUnit(name);
            // Takes the loaded text, not the file's: a timer rewritten from 09:00 to 21:30 still
            // starts with 09:00 until a Reload comes in between.
            _state._running.insert(name, _state._loaded.value(name));
            return job();
        }
        // Stopping a known unit that is not running succeeds too, and stopping leaves it enabled.
        if (member == u"StopUnit") {
            if (!_state._loaded.contains(name))
                return noUnit(name);
            _state._running.remove(name);
            return job();
        }
        return message.createErrorReply(u"org.freedesktop.DBus.Error.UnknownMethod"_s, member);
    }

    FakeServiceManager &_state;
};

FakeServiceManager::FakeServiceManager(const QString &unitFolder, std::chrono::milliseconds latency)
    : _folder(unitFolder), _latency(latency), _object(std::make_unique<ManagerObject>(*this))
{
    // Without these registrations QtDBus could not marshal the list of changes in the replies.
    qDBusRegisterMetaType<UnitFileChange>();
    qDBusRegisterMetaType<QList<UnitFileChange>>();
    _thread.start();
    _object->moveToThread(&_thread);
    bool registered = false;
    // Connects on the service thread and blocks until done, so `registered` is set before it is
    // read. The object is registered before the name, so whoever sees the service appear finds the
    // object there.
    QMetaObject::invokeMethod(
        _object.get(),
        [this, &registered] {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, CONNECTION);
            registered = bus.registerVirtualObject(u"/org/freedesktop/systemd1"_s, _object.get()) &&
                         bus.registerService(u"org.freedesktop.systemd1"_s);
        },
        Qt::BlockingQueuedConnection);
    EXPECT_TRUE(registered);
}

FakeServiceManager::~FakeServiceManager()
{
    // Taken here because inside the lambda the current thread is the service thread.
    QThread *home = QThread::currentThread();
    // An object can be moved only from the thread it lives in, so the service thread hands it
    // back. Blocking makes sure that this happens before the event loop is told to quit.
    QMetaObject::invokeMethod(
        _object.get(),
        [this, home] {
            QDBusConnection::disconnectFromBus(CONNECTION);
            _object->moveToThread(home);
        },
        Qt::BlockingQueuedConnection);
    _thread.quit();
    // A QThread must have finished before it is destroyed.
    _thread.wait();
}

// A copy, which later calls do not change. A call appears here once its latency has passed.
QStringList FakeServiceManager::calls() const
{
    const QMutexLocker locker(&_lock);
    return _calls;
}

QMap<QString, QString> FakeServiceManager::running() const
{
    const QMutexLocker locker(&_lock);
    return _running;
}

QMap<QString, QList<uint>> FakeServiceManager::scopes() const
{
    const QMutexLocker locker(&_lock);
    return _scopes;
}

QStringList FakeServiceManager::enabled() const
{
    const QMutexLocker locker(&_lock);
    return _enabled;
}
