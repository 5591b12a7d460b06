/*
 * Publishes rituals one by one by matching two sides: the publisher, which reports through
 * _dispatcher, and the source, which puts a ritual's month on show. onReady notes that the
 * publisher waits for a note, and publishNoteNow sends one once the source is ready too. Status
 * reports keep the count and lead on to the next ritual, until the published number equals the
 * number to publish. A run lasts as long as _listeners has entries, so success, failure and a need
 * to sign in all go through stop.
 */
#include "views/publishing/PublishRun.h"

#include "export/PublishEvernote.h"

using namespace Qt::StringLiterals;

PublishRun::PublishRun(const Context &context, PublishSource &source, PublishLog &log)
    : _context(context), _source(source), _log(log)
{
}

void PublishRun::start(QDate month, int numRituals)
{
    _month = month;
    _nToPublish = numRituals;
    _restarted = false;
    listen();
    emit runningChanged();
    startPublisher();
}

void PublishRun::stop()
{
    _bEvernoteReady = false;
    _listeners.clear();
    emit runningChanged();
}

void PublishRun::listen()
{
    const auto on = [this](PublishEvent::Type type, const std::function<void(const PublishEvent &)> &handler) {
        _listeners.append(_dispatcher.addEventListener(type, handler));
    };
    _listeners.clear();
    on(PublishEvent::PUBLISH_STATUS_INFO, [this](auto &event) { onStatusInfo(event); });
    on(PublishEvent::PUBLISH_READY_PUBLISH, [this](auto &) { onReady(); });
    on(PublishEvent::PUBLISH_RETRY, [this](auto &event) { onRetry(event); });
    on(PublishEvent::PUBLISH_REQUEST_FAILURE, [this](auto &event) { onFailure(event); });
    on(PublishEvent::PUBLISH_PROGRESS, [this](auto &event) {
        _log.add(u"Publishing to Evernote..."_s);
        _log.add(event.strMsg);
    });
    on(PublishEvent::PUBLISH_REQUIRE_AUTH, [this](auto &) {
        stop();
        _log.close();
        _source.evernoteAuth();
    });
}

void PublishRun::startPublisher()
{
    // A retry is only scheduled, so stop may have come in between.
    if (!isRunning())
        return;
    _source.setupMonth(_month);
    // Replaces, and so destroys, the publisher of an earlier attempt. On a retry this is reached
    // through callLater, outside the handler of the event that asked for it.
    _pubEvernote = std::make_unique<PublishEvernote>(_context, _dispatcher);
    _pubEvernote->publishStart(_nToPublish);
}

void PublishRun::publishNoteNow()
{
    if (!_bEvernoteReady || !_source.checkIfReady())
        return;
    if (const auto ritual = _source.getRitualSnapshot()) {
        // Cleared before the send, so that a second call cannot hand over another note until the
        // publisher is ready again.
        _bEvernoteReady = false;
        _pubEvernote->publishNote(
            {PublishSource::SNAPSHOT_FILE, ritual->name, ritual->categoryname, _month, _source.getMonthStats()});
    }
}

void PublishRun::onStatusInfo(const PublishEvent &event)
{
    _nHavePublishedNow = event.nEntriesHavePublished;
    if (_nHavePublishedNow == event.nEntriesToPublish) {
        logCount();
        _log.add(u"Publishing to Evernote finished."_s);
        _log.publishEndsHere();
        stop();
    } else if (_pubEvernote->checkPublishReady(false)) {
        onReady();
    }
}

void PublishRun::onReady()
{
    logCount();
    _bEvernoteReady = true;
    // With nothing published yet, the ritual on show is the one to send; after that the source has
    // to move on first.
    if (_nHavePublishedNow == 0)
        callLater(this, [this] { publishNoteNow(); });
    else
        _source.gotoNextRitual();
}

void PublishRun::onRetry(const PublishEvent &event)
{
    // A notebook that goes missing twice would do so for ever.
    if (std::exchange(_restarted, true))
        onFailure(event);
    else
        callLater(this, [this] { startPublisher(); });
}

void PublishRun::onFailure(const PublishEvent &event)
{
    QString detail;
    for (const QString &text : {event.errorInfo, event.strMsg}) {
        if (!text.isEmpty())
            detail += u' ' + text;
    }
    // With errorInfo "A", strMsg "B" and errorCode 5 the detail becomes " A B Error Code: 5"; a
    // code of 0 or below is left out.
    if (event.errorCode > 0)
        detail += u" Error Code: %1"_s.arg(event.errorCode);
    _log.add(u"Publishing ended with errors encountered."_s, detail + u' ');
    stop();
}

void PublishRun::logCount()
{
    _log.add(u"Published %1 of %2 ritual results."_s.arg(_nHavePublishedNow).arg(_nToPublish));
}
