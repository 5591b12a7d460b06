/*
 * Routes each request through stages whose order matters: open pages and account requests first,
 * then the status, then whatever needs a session, and last the records of each kind. A handler
 * that returns no response passes the request on, and what nobody takes ends as not found. Record
 * requests work on the session's account, and uploads and deletions are checked against it before
 * they reach the store.
 */
#include "standins/sync/SyncServer.h"

#include "standins/sync/Answers.h"
#include "standins/sync/Ownership.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

/// The KEY of a path of the form "table/KEY.xml"; empty for any other path.
QString keyIn(const Request &request, const Kind &kind)
{
    constexpr QStringView Suffix = u".xml";
    const QStringList &segments = request.segments;
    // For "goals/VAR_a1__Run_10007.xml" the key is VAR_a1__Run_10007. A bare "goals/.xml" gives an
    // empty key too, and so counts as no record.
    if (segments.size() != 2 || segments.first() != kind.table || !segments.last().endsWith(Suffix))
        return {};
    return segments.last().chopped(Suffix.size());
}

} // namespace

SyncServer::SyncServer(Database &database, const QString &baseUrl, Accounts::Mailer mailer)
    : _accounts(database, baseUrl, std::move(mailer)), _records(database)
{
}

Response SyncServer::handle(const Request &request)
{
    if (request.is(u"GET", u""))
        return htmlPage(u"Solvane Stand-in"_s, u"<p>Test equipment for sync and publishing.</p>"_s);
    if (request.is(u"GET", u"privacypolicy.html"))
        return htmlPage(u"Privacy Policy"_s, u"<p>This stand-in keeps your data in a folder on this computer.</p>"_s);
    if (auto response = _accounts.handleOpen(request))
        return *response;

    const auto session = _accounts.session(request.session);
    // Answered before the session is demanded, so a device that is not signed in still gets the
    // server time, with a login of "notloggedin".
    if (request.is(u"GET", u"status"))
        return status(session, _records.now());
    if (request.is(u"POST", u"sync/start")) {
        _accounts.setSyncStart(request.session, _records.now());
        return status(session, _records.now());
    }
    if (!session)
        return result(u"NOTLOGGEDIN"_s);
    // The time given is that of the start, not of the finish. If a sync starts at 40 and another
    // device uploads at 41, a later download with lastupdate 40 still includes that upload.
    if (request.is(u"POST", u"sync/finish"))
        return status(session, session->syncStart);
    if (auto response = _accounts.handleSignedIn(request, session->account))
        return *response;
    for (const Kind *kind : Kind::All) {
        if (auto response = handleRecords(request, session->account, *kind))
            return *response;
    }
    return plainText(Status::NotFound, u"No such request."_s);
}

Response SyncServer::status(const std::optional<Accounts::Session> &session, qint64 time) const
{
    Row row{{u"serverstatus"_s, _serverStatus}, {u"servertime"_s, time}, {u"login"_s, u"notloggedin"_s}};
    if (session) {
        row[u"login"_s] = u"ok"_s;
        // Settings belong to an account, so this field is absent without a session.
        row[u"emailnotify"_s] = _accounts.settings(session->account).enabled ? 1 : 0;
    }
    return entities({row});
}

std::optional<Response> SyncServer::handleRecords(const Request &request, const QString &account, const Kind &kind)
{
    const bool isComment = &kind == &Kind::Comments;
    if (request.is(u"GET", kind.table + u".xml"_s))
        return entities(_records.list(account, kind, request.fields, _listOrder));
    // Lists only ever hold the session's own account; no upload or deletion reaches into another.
    if (isComment && request.is(u"POST", u"comments.xml")) {
        if (!keepsTo(account, {}, request.fields))
            return errorResult(Status::Forbidden);
        return putComment(account, request.fields[u"key"_s], request.fields);
    }

    const QString key = keyIn(request, kind);
    if (key.isEmpty())
        return std::nullopt;
    // This must come before the branches below, which store or delete at once.
    if ((request.method == u"PUT" || request.method == u"DELETE") && !keepsTo(account, key, request.fields))
        return errorResult(Status::Forbidden);
    Fields confirmation{{u"kind"_s, kind.name}, {u"key"_s, key}};
    if (request.method == u"PUT") {
        if (isComment)
            return putComment(account, key, request.fields);
        // The store may have made a new key or found a twin. The confirmation then carries the
        // stored key as "key" and the uploaded one as "oldkey", so that the device can rename its
        // record.
        if (const QString storedKey = _records.put(account, kind, key, request.fields); storedKey != key)
            confirmation.insert({{u"key"_s, storedKey}, {u"oldkey"_s, key}});
        return result(u"UPDATE"_s, confirmation);
    }
    // Week logs and awesome logs cannot be deleted by request; such a request falls through to not
    // found.
    if (request.method == u"DELETE" && (kind.isNamed() || isComment)) {
        _records.remove(account, kind, key);
        return isComment ? entities() : result(u"DELETE"_s, confirmation);
    }
    return std::nullopt;
}

Response SyncServer::putComment(const QString &account, const QString &key, const Fields &fields)
{
    // "dbkey" repeats the key as sent, which ties the answer to the device's own comment when the
    // server stored it under a new one.
    Row row{{u"key"_s, _records.put(account, Kind::Comments, key, fields)}, {u"dbkey"_s, key}};
    for (const QString &field : Kind::Comments.texts + Kind::Comments.numbers)
        row[field] = fields[field];
    return entities({row});
}

QList<Row> SyncServer::liveRecords(const QString &userName, const Kind &kind) const
{
    QList<Row> rows = _records.list(_accounts.idOf(userName), kind);
    // Named kinds carry the text 'true' or 'false' here, and a QVariant reads "false" as false.
    // Other kinds have no such column, which also reads as false, and their deleted rows were
    // never listed.
    rows.removeIf([](const Row &row) { return row[u"deleted"_s].toBool(); });
    return rows;
}

} // namespace standin
