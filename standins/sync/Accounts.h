#pragma once

#include "standins/Database.h"
#include "standins/Http.h"
#include "standins/sync/AccountData.h"

#include <optional>

namespace standin {

/// The accounts with their sessions, settings and mails.
class Accounts {
public:
    using Mailer = std::function<void(const Mail &)>;

    /// A signed-in device.
    struct Session {
        QString account; ///< The account's `uniqueid`.
        qint64 syncStart = 0;
    };

    Accounts(Database &database, QString baseUrl, Mailer mailer);

    /// Answers the account requests that need no session.
    std::optional<Response> handleOpen(const Request &request);
    /// Answers the e-mail and settings requests of a signed-in account.
    std::optional<Response> handleSignedIn(const Request &request, const QString &account);

    [[nodiscard]] std::optional<Session> session(const QString &cookie) const;
    void setSyncStart(const QString &cookie, qint64 time);
    void expireSession(const QString &cookie);
    void expireSessions();

    /// The `uniqueid` that goes with a user name; empty when there is no such account.
    [[nodiscard]] QString idOf(const QString &userName) const;
    [[nodiscard]] Settings settings(const QString &account) const;

private:
    Response signUp(const Fields &fields);
    Response signIn(const Fields &fields);
    Response recoverPassword(const QString &userName);
    Response sendVerification(const QString &account);
    Response verify(const QString &code);
    [[nodiscard]] Response emailStatus(const QString &account) const;
    void set(const QString &account, const QString &column, const QVariant &value);

    Database &_database;
    QString _baseUrl;
    Mailer _mailer;
};

} // namespace standin
