#pragma once

#include "events/EventDispatcher.h"

#include <QString>

/// Requests to sign in or up, and their outcomes.
struct LoginEvent {
    using Type = EventType<LoginEvent>;

    // Requests
    static constexpr Type SIGNIN{"signInServer"};
    static constexpr Type SIGNUP{"signUpServer"};
    static constexpr Type SIGNINDB{"signInServerDB"};

    // Outcomes
    static constexpr Type LOGIN_SUCCESS{"loginInSuccess"};
    static constexpr Type NOSUCH_USERNAME{"noSuchUserName"};
    static constexpr Type INCORRECT_PASSWORD{"incorrectPassword"};
    static constexpr Type USERNAME_INUSE{"userNameInUse"};
    static constexpr Type SERVERFAIL_LOGIN{"serverFailLogin"};
    static constexpr Type SERVERFAIL_REGISTER{"serverFailRegister"};

    Type type;
    QString user1;
    QString pass1; ///< The digest, never the password.
    QString email1;
    int device1 = 0;
    QString mcode1;
    bool bForceTry = false; ///< Try although the automatic sign-in of this run has been made.
    bool bUserForcedTry = false;
    /// The network has just come back, and other devices on it may be about to sync too.
    bool bNetworkCameBack = false;
};
