#pragma once

#include "events/EventDispatcher.h"

#include <QString>

/// Requests that change the account's settings and its daily report e-mails.
struct NotificationEvent {
    using Type = EventType<NotificationEvent>;

    static constexpr Type EMAILGETSTATUS{"getEmailStatus"};
    static constexpr Type EMAILSENDCODE{"sendEmailVerifyCode"};
    static constexpr Type EMAILENABLE{"postEmailEnabledStatus"};
    static constexpr Type EMAILNEW{"sendNewEmail"};
    static constexpr Type EMAILFORGOTPASSWORD{"forgotPassEmail"};
    static constexpr Type SETTIMEZONE{"setTimeZone"};
    static constexpr Type SETSYNCTYPE{"setTwoWaySyncType"};
    static constexpr Type SETCALENDARTYPE{"setCalendarType"};
    static constexpr Type PEARLTYPE{"pearlType"};

    // Reserved: nothing sends these.
    static constexpr Type EMAILVERIFY{"verifyEmailCode"};
    static constexpr Type SETSOUNDS{"sounds"};
    static constexpr Type TESTSENDREPORTS{"testSendReports"};

    Type type;
    QString newemail;
    int emailenable = 0;
    int timezone = 0; ///< Whole hours east of UTC.
    int pearltype = 0;
    int synctype = 0;     ///< 1 for two-way sync.
    int calendartype = 0; ///< 1 when the week starts on Monday.
};
