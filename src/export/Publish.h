#pragma once

#include "events/PublishEvent.h"
#include "models/Context.h"
#include "records/Month.h"

/// One ritual's month, as it is handed to a publisher.
struct PublishEntry {
    QString imageFile; ///< A name in the temporary folder.
    QString ritualName;
    QString categoryName;
    QDate month;
    std::optional<MonthStats> stats;
};

/// The base of publishers to outside services. One serves one run, and reports to the dispatcher that it is given.
/// A listener must not destroy the publisher that it hears from.
class Publish : public QObject {
public:
    Publish(const Context &context, EventDispatcher &dispatcher, QString serviceType);

    virtual void publishStart(int /*numToPublish*/) {}
    /// Whether entries can be taken now. If not, `PUBLISH_READY_PUBLISH` or a failure follows.
    virtual bool checkPublishReady(bool /*force*/) { return false; }
    virtual void publishNote(const PublishEntry & /*entry*/) {}

protected:
    void initialize(int numToPublish) { _numToPublish = numToPublish; }
    /// A setting's text; none when it is missing or empty.
    [[nodiscard]] std::optional<QString> serializeReadData(const QString &key) const;

    void dispatch(PublishEvent event) const;
    /// Reports one more entry as published or, without `increment`, that none has been.
    void dispatchInfo(bool increment = false);
    void dispatchAuthRequest() const { dispatch({.type = PublishEvent::PUBLISH_REQUIRE_AUTH}); }
    void dispatchReady() const { dispatch({.type = PublishEvent::PUBLISH_READY_PUBLISH}); }
    void dispatchProgress(const QString &message) const { tell(PublishEvent::PUBLISH_PROGRESS, message); }

    // For publishers to file services
    void dispatchError(const QString &message) const { tell(PublishEvent::PUBLISH_REQUEST_FAILURE, message); }
    void dispatchErrorEx(const QString &details) const;
    void dispatchMessage(int code, const QString &text) const;
    void dispatchListFiles(const QStringList &files) const;
    void dispatchSurveyDownloaded(const QString &fileName) const;
    void dispatchFileDownloaded(const QString &message) const { tell(PublishEvent::PUBLISH_FILE_DOWNLOADED, message); }
    void dispatchFileCopied(const QString &message) const { tell(PublishEvent::PUBLISH_FILE_COPIED, message); }
    void dispatchFilesCopied(const QString &message) const { tell(PublishEvent::PUBLISH_FILES_COPIED, message); }

    Context _context;

private:
    void tell(PublishEvent::Type type, const QString &message) const { dispatch({.type = type, .strMsg = message}); }

    EventDispatcher &_dispatcher;
    QString _serviceType;
    int _numToPublish = 0;
    int _nPublished = 0;
};
