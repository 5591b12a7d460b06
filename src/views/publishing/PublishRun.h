#pragma once

#include "export/Publish.h"
#include "views/publishing/PublishLog.h"
#include "views/publishing/PublishSource.h"

/// Publishes one month of every ritual: it hands the publisher a note whenever both that and the screen are ready.
class PublishRun : public QObject {
    Q_OBJECT

public:
    PublishRun(const Context &context, PublishSource &source, PublishLog &log);

    void start(QDate month, int numRituals);
    /// Sends nothing more and reports nothing more.
    void stop();
    [[nodiscard]] bool isRunning() const { return !_listeners.isEmpty(); }

    /// Does nothing unless the publisher waits for a note and the screen shows the next ritual.
    void publishNoteNow();

signals:
    void runningChanged();

private:
    void listen();
    void startPublisher();
    void onStatusInfo(const PublishEvent &event);
    void onReady();
    void onRetry(const PublishEvent &event);
    void onFailure(const PublishEvent &event);
    void logCount();

    Context _context;
    PublishSource &_source;
    PublishLog &_log;
    EventDispatcher _dispatcher;
    QList<EventDispatcher::Subscription> _listeners;
    std::unique_ptr<Publish> _pubEvernote;
    QDate _month;
    int _nToPublish = 0;
    int _nHavePublishedNow = 0;
    bool _bEvernoteReady = false;
    bool _restarted = false;
};
