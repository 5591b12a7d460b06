#pragma once

#include "LongHistory.h"

#include "standins/StandIn.h"

#include <QTemporaryDir>
#include <QThread>

#include <ctime>

/// The stand-in on a thread of its own, so that its work can be told from the app's.
class ServerThread {
public:
    ServerThread();
    ~ServerThread();
    Q_DISABLE_COPY_MOVE(ServerThread)

    [[nodiscard]] QString baseUrl() const { return _baseUrl; }
    [[nodiscard]] QString file() const { return _folder.filePath(u"standin.sqlite"_s); }

    /// The milliseconds of processor time that the stand-in has taken.
    [[nodiscard]] double busy() const;
    /// Runs on the stand-in's thread, with the stand-in, and returns when it is done.
    void with(const std::function<void(standin::StandIn &)> &work);

private:
    void inThread(const std::function<void()> &work);

    QTemporaryDir _folder;
    QThread _thread;
    QObject _context;
    std::unique_ptr<standin::StandIn> _standIn;
    QString _baseUrl;
    clockid_t _clock{};
};

/// An account whose rituals have a log for each of the long history's weeks, and the awesome logs, as the server
/// lists them. Gives the rows as a download answer would.
QByteArray seed(const ServerThread &server, const QString &user, int rituals, int weeks = LongHistory::WEEKS);
