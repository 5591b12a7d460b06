#pragma once

#include "standins/sync/Accounts.h"
#include "standins/sync/Records.h"

namespace standin {

/// Answers the requests of docs/sync-protocol.md.
class SyncServer {
public:
    SyncServer(Database &database, const QString &baseUrl, Accounts::Mailer mailer);

    Response handle(const Request &request);

    Accounts &accounts() { return _accounts; }
    /// The records of that user which are not deleted, in order of change.
    [[nodiscard]] QList<Row> liveRecords(const QString &userName, const Kind &kind) const;
    /// As after a loss of the server's data: the account stays, with its sessions and settings.
    void dropRecords(const QString &account) { _records.drop(account); }
    void setServerStatus(int status) { _serverStatus = status; }
    /// How downloads list their records; what a test reads of the account stays in order of change.
    void setListOrder(ListOrder order) { _listOrder = order; }

private:
    [[nodiscard]] Response status(const std::optional<Accounts::Session> &session, qint64 time) const;
    std::optional<Response> handleRecords(const Request &request, const QString &account, const Kind &kind);
    Response putComment(const QString &account, const QString &key, const Fields &fields);

    Accounts _accounts;
    Records _records;
    int _serverStatus = 1;
    ListOrder _listOrder = ListOrder::OfChange;
};

} // namespace standin
