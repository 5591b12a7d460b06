/*
 * Keeps accounts and sessions in two database tables and answers the requests about them. Signing
 * in stores a random cookie, which session later turns back into the account that handleSignedIn
 * needs. Both handlers return nothing for a request they do not know, so that the caller can try
 * elsewhere. Settings are read from the database at each use, so a change shows in the next
 * answer. A code in the account's row ties a verification mail to the link that verify receives.
 */
#include "standins/sync/Accounts.h"

#include "standins/sync/Answers.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// Sign-up and sign-in must build this the same way, salt first, or no password would match. The
// result is 32 raw bytes, not hexadecimal text.
QByteArray salted(const QString &salt, const QString &digest)
{
    return QCryptographicHash::hash((salt + digest).toUtf8(), QCryptographicHash::Sha256);
}

// The HTTP status stays OK; a client learns of the refusal from the field "valid".
Response refusal(const QString &error)
{
    return entities({Row{{u"valid"_s, false}, {u"error"_s, error}}});
}

} // namespace

Accounts::Accounts(Database &database, QString baseUrl, Mailer mailer)
    : _database(database), _baseUrl(std::move(baseUrl)), _mailer(std::move(mailer))
{
    // Sign-up fills only the first five columns, so the defaults here are a new account's
    // settings, such as -1 for the time zone. Existing tables are left as they are.
    _database.run(u"CREATE TABLE IF NOT EXISTS accounts (id PRIMARY KEY, username UNIQUE, salt, password, email, code, "
                  "verified DEFAULT 0, enabled DEFAULT 0, timezone DEFAULT -1, calendartype DEFAULT 0, "
                  "synctype DEFAULT 1, pearltype)"_s);
    _database.run(u"CREATE TABLE IF NOT EXISTS sessions (cookie PRIMARY KEY, account, syncstart DEFAULT 0)"_s);
}

std::optional<Response> Accounts::handleOpen(const Request &request)
{
    if (request.is(u"POST", u"signup"))
        return signUp(request.fields);
    if (request.is(u"POST", u"signin"))
        return signIn(request.fields);
    // The field is called "newemail", but its value is looked up as a user name.
    if (request.is(u"POST", u"password/recovery"))
        return recoverPassword(request.fields[u"newemail"_s]);
    if (request.is(u"GET", u"email/verify"))
        return verify(request.fields[u"code"_s]);
    return std::nullopt;
}

std::optional<Response> Accounts::handleSignedIn(const Request &request, const QString &account)
{
    if (request.is(u"GET", u"email/status"))
        return emailStatus(account);
    // A value that is not a number converts to 0 and so switches the mails off.
    if (request.is(u"POST", u"email/enabled")) {
        set(account, u"enabled"_s, request.fields[u"emailenable"_s].toInt());
        return emailStatus(account);
    }
    if (request.is(u"POST", u"email/verification"))
        return sendVerification(account);
    if (request.is(u"POST", u"email/address")) {
        // Dropping the old code along with the verified mark keeps a link mailed to the former
        // address from verifying the new one.
        _database.run(u"UPDATE accounts SET email = ?, verified = 0, code = NULL WHERE id = ?"_s,
                      {request.fields[u"newemail"_s], account});
        return sendVerification(account);
    }
    // Each name serves as the end of the path, as the field and as the column, so a new setting
    // needs a column of the same name.
    for (const QString &setting : {u"timezone"_s, u"calendartype"_s, u"synctype"_s, u"pearltype"_s}) {
        if (!request.is(u"POST", u"settings/"_s + setting))
            continue;
        bool isNumber = false;
        const int value = request.fields[setting].toInt(&isNumber);
        if (!isNumber)
            return errorResult(Status::BadRequest);
        set(account, setting, value);
        // Of the four settings, this one is answered with its new value, the others with an empty
        // list.
        return setting == u"pearltype" ? entities({Row{{setting, value}}}) : entities();
    }
    return std::nullopt;
}

Response Accounts::signUp(const Fields &fields)
{
    const QString userName = fields[u"user1"_s];
    if (userName.isEmpty() || fields[u"pass1"_s].isEmpty())
        return refusal(u"incomplete"_s);
    // Checked beforehand to give a proper answer, since the UNIQUE column would reject the row
    // anyway.
    if (!idOf(userName).isEmpty())
        return refusal(u"username_inuse"_s);
    const QString salt = randomCode();
    // The count gives a row even for an empty table, so the first account becomes "u1" and the
    // third "u3". This relies on accounts never being deleted: after a deletion, a number could
    // come up twice.
    _database.run(u"INSERT INTO accounts (id, username, salt, password, email) "
                  "SELECT 'u' || (count(*) + 1), ?, ?, ?, ? FROM accounts"_s,
                  {userName, salt, salted(salt, fields[u"pass1"_s]), fields[u"email1"_s]});
    // The new account is signed in at once, so a successful sign-up answers as a sign-in does,
    // cookie included.
    return signIn(fields);
}

Response Accounts::signIn(const Fields &fields)
{
    const Row account = _database.first(u"SELECT * FROM accounts WHERE username = ?"_s, {fields[u"user1"_s]});
    if (account.isEmpty())
        return refusal(u"username"_s);
    if (salted(account[u"salt"_s].toString(), fields[u"pass1"_s]) != account[u"password"_s].toByteArray())
        return refusal(u"password"_s);

    // Earlier sessions stay, so several devices can be signed in to one account.
    const QString cookie = randomCode();
    _database.run(u"INSERT INTO sessions (cookie, account) VALUES (?, ?)"_s, {cookie, account[u"id"_s]});
    // "passhash" returns what the client sent, not the salted value in the table, and the column
    // synctype goes out as "twowaysync".
    Response response = entities({Row{{u"valid"_s, true},
                                      {u"username"_s, account[u"username"_s]},
                                      {u"passhash"_s, fields[u"pass1"_s]},
                                      {u"uniqueid"_s, account[u"id"_s]},
                                      {u"calendartype"_s, account[u"calendartype"_s]},
                                      {u"twowaysync"_s, account[u"synctype"_s]}}});
    response.headers["Set-Cookie"] = SessionCookie + ('=' + cookie.toLatin1()) + "; Path=/; HttpOnly";
    return response;
}

Response Accounts::recoverPassword(const QString &userName)
{
    const QString account = idOf(userName);
    if (account.isEmpty())
        return refusal(u"username"_s);
    // Only a mail goes out; the stored password does not change.
    _mailer({settings(account).email, u"Password recovery"_s,
             u"Here a real server would offer %1 a new password."_s.arg(userName)});
    return entities({Row{{u"valid"_s, true}}});
}

Response Accounts::sendVerification(const QString &account)
{
    // A new code overwrites the last one, so only the link in the latest mail works. It is stored
    // before the mail goes out, so the link is valid from the moment the mailer has it.
    const QString code = randomCode();
    set(account, u"code"_s, code);
    const QString link = _baseUrl + u"email/verify?code="_s + code;
    _mailer({settings(account).email, u"Verify your address"_s, u"To verify this address, open "_s + link, link});
    return entities();
}

Response Accounts::verify(const QString &code)
{
    // RETURNING makes the update list the rows it changed; none means that no account has this
    // code. The code is kept, so opening the link again succeeds too.
    if (_database.run(u"UPDATE accounts SET verified = 1 WHERE code = ? RETURNING id"_s, {code}).isEmpty())
        return htmlPage(u"Unknown Link"_s, u"<p>Ask for a new verification mail.</p>"_s, Status::NotFound);
    return htmlPage(u"Address Verified"_s, u"<p>This address can now receive daily reports.</p>"_s);
}

Response Accounts::emailStatus(const QString &account) const
{
    const Settings held = settings(account);
    return entities({Row{{u"email"_s, held.email},
                         {u"emailnotifications"_s, held.enabled},
                         {u"emailcodeverified"_s, held.verified},
                         {u"timezone"_s, held.timezone}}});
}

void Accounts::set(const QString &account, const QString &column, const QVariant &value)
{
    // A placeholder can stand for a value but not for a column, so the name becomes part of the
    // statement. It must be one of the fixed names used in this class, never text from a request.
    _database.run(u"UPDATE accounts SET %1 = ? WHERE id = ?"_s.arg(column), {value, account});
}

std::optional<Accounts::Session> Accounts::session(const QString &cookie) const
{
    // An expired session has no row any more and looks the same as an unknown cookie.
    const Row row = _database.first(u"SELECT * FROM sessions WHERE cookie = ?"_s, {cookie});
    if (row.isEmpty())
        return std::nullopt;
    return Session{row[u"account"_s].toString(), row[u"syncstart"_s].toLongLong()};
}

void Accounts::setSyncStart(const QString &cookie, qint64 time)
{
    // A cookie without a session matches no row, and nothing happens.
    _database.run(u"UPDATE sessions SET syncstart = ? WHERE cookie = ?"_s, {time, cookie});
}

void Accounts::expireSession(const QString &cookie)
{
    _database.run(u"DELETE FROM sessions WHERE cookie = ?"_s, {cookie});
}

void Accounts::expireSessions()
{
    _database.run(u"DELETE FROM sessions"_s);
}

QString Accounts::idOf(const QString &userName) const
{
    return _database.first(u"SELECT id FROM accounts WHERE username = ?"_s, {userName}).value(u"id"_s).toString();
}

Settings Accounts::settings(const QString &account) const
{
    const Row row = _database.first(u"SELECT * FROM accounts WHERE id = ?"_s, {account});
    // The order must follow the fields of Settings; three neighbours are int, so a swap would
    // still compile. An unknown account gives zeros, false and an empty address.
    return {account,
            row[u"calendartype"_s].toInt(),
            row[u"synctype"_s].toInt(),
            row[u"timezone"_s].toInt(),
            row[u"email"_s].toString(),
            row[u"enabled"_s].toBool(),
            row[u"verified"_s].toBool()};
}

} // namespace standin
