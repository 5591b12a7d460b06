#pragma once

#include <QString>

/// The state of the daily report e-mails. Its owner announces every change.
struct NotifyVO {
    enum class Status { NotVerified = -4, Read = 0, Verified = 1, LocalMessage = 2 };

    static constexpr QLatin1StringView NO_SERVER{"Currently cannot access the server. Please try again later."};

    QString email;
    bool emailenabled = false;
    bool emailverified = false;
    Status emailstatuscode = Status::Read;
    QString emailstatusmsg;
    int timezoneoffset = 0;
};
