/*
 * Gives publishers their common way to report: the helpers each fill in a PublishEvent, and
 * dispatch() adds the service type and hands it to the dispatcher. The counts of a run are kept
 * here too, so a publisher calls initialize() before its first dispatchInfo().
 */
#include "export/Publish.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int NO_FILES_FOUND = 11;
}

Publish::Publish(const Context &context, EventDispatcher &dispatcher, QString serviceType)
    : _context(context), _dispatcher(dispatcher), _serviceType(std::move(serviceType))
{
}

std::optional<QString> Publish::serializeReadData(const QString &key) const
{
    const QString text = _context.mobile.getPersistenceProperty(key);
    // Some settings hold the word "null" for no value, so it counts as missing too.
    return text.isEmpty() || text == u"null" ? std::nullopt : std::optional(text);
}

void Publish::dispatch(PublishEvent event) const
{
    event.serviceType = _serviceType;
    _dispatcher.dispatchEvent(event);
}

void Publish::dispatchInfo(bool increment)
{
    // After initialize(3), a plain call reports 0 of 3 and starts the count anew; the next one
    // with `increment` reports 1 of 3.
    _nPublished = increment ? _nPublished + 1 : 0;
    dispatch({.type = PublishEvent::PUBLISH_STATUS_INFO,
              .nEntriesToPublish = _numToPublish,
              .nEntriesHavePublished = _nPublished});
}

void Publish::dispatchErrorEx(const QString &details) const
{
    dispatch(
        {.type = PublishEvent::PUBLISH_REQUEST_FAILURE, .errorInfo = u"Problem ocurred. Details: [%1]"_s.arg(details)});
}

void Publish::dispatchMessage(int code, const QString &text) const
{
    // The code only selects the opening words; it is not put into the event.
    const QString opening = code == NO_FILES_FOUND ? u"No files found to copy from "_s
                                                   : u"Unhelpful unspecified message (Error Code Z45). "_s;
    tell(PublishEvent::PUBLISH_MESSAGE, opening + text);
}

void Publish::dispatchListFiles(const QStringList &files) const
{
    dispatch({.type = PublishEvent::PUBLISH_LIST_FILES, .fileList = files});
}

void Publish::dispatchSurveyDownloaded(const QString &fileName) const
{
    dispatch({.type = PublishEvent::PUBLISH_SURVEY_DOWNLOADED, .fileName = fileName});
}
