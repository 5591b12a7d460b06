/*
 * Carries a publisher's reports in one struct shared by all the types, with defaults for the
 * counts and the error code, so a sender fills in just what its report needs. It has no `sequence`
 * field, so `EventSequenceDispatcher::addEvent` can't queue it.
 */
#pragma once

#include "events/EventDispatcher.h"

#include <QStringList>

/// A publisher's reports. They go to the dispatcher of whoever runs the publisher, never to the app's own.
struct PublishEvent {
    using Type = EventType<PublishEvent>;

    // The dispatcher files listeners by this text alone and casts the payload without a check. A
    // text must therefore not be reused for another event struct on the same dispatcher.
    static constexpr Type PUBLISH_REQUIRE_AUTH{"publishNeedAuth"};
    static constexpr Type PUBLISH_REQUEST_FAILURE{"publishRequestFailure"};
    static constexpr Type PUBLISH_RETRY{"publishRetry"};
    static constexpr Type PUBLISH_STATUS_INFO{"publishInfo"};
    static constexpr Type PUBLISH_READY_PUBLISH{"publishReady"};
    static constexpr Type PUBLISH_PROGRESS{"publishProgress"};

    // For publishers to file services
    static constexpr Type PUBLISH_SURVEY_DOWNLOADED{"publishSurveyDownloaded"};
    static constexpr Type PUBLISH_MESSAGE{"publishMessage"};
    static constexpr Type PUBLISH_LIST_FILES{"publishListFiles"};
    static constexpr Type PUBLISH_FILE_COPIED{"publishFileCopied"};
    static constexpr Type PUBLISH_FILES_COPIED{"publishFilesCopied"};
    static constexpr Type PUBLISH_FILE_DOWNLOADED{"publishFileDownloaded"};

    // Reserved: nothing sends these.
    static constexpr Type PUBLISH_FAILURE_AUTH{"publishFailureAuth"};
    static constexpr Type PUBLISH_SUCCESS_AUTH{"publishSuccessAuth"};
    static constexpr Type PUBLISH_STATUS_DONE{"publishDone"};
    static constexpr Type PUBLISH_REQUEST_SUCCESS{"publishRequestSuccess"};
    static constexpr Type PUBLISH_ACCESS_TOKEN_REFRESH{"publishAccessTokenRefresh"};
    static constexpr Type PUBLISH_LIST_BUNDLES{"publishListBundles"};

    // Has to stay the first field, as the dispatcher's events are laid out that way.
    Type type;
    QString fileName;
    QString serviceType;
    int nEntriesToPublish = 0;
    int nEntriesHavePublished = 0;
    QString strMsg;
    QString errorInfo;
    int errorCode = 0; ///< Names the operation that failed.
    QStringList fileList;
};
