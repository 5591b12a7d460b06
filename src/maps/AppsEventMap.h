#pragma once

#include "maps/EventMap.h"

/// Routes the managers' requests and the server's confirmations to the tables, and runs the account's and the sync's
/// requests.
class AppsEventMap : public EventMap {
public:
    explicit AppsEventMap(Instances &instances);

private:
    void routeRecords();
    void routeLogs();
    void routeConfirmations();
    void routeAccount();
    void routeSync();

    void loadLists();
    void changeStartWeek();
    void startSync(const DatabaseSyncEvent &event);
    /// Hands `take` the answer's entities, or none at all when the request failed.
    void ask(const ServerRequest &question, const std::function<void(const EntityList &)> &take, Call call);
    void askAccount(const ServerRequest &question, void (Account::*take)(const EntityList &));
    void download(DatabaseSyncEvent::Type type, const QString &path,
                  void (PopulateDatabase::*store)(const EntityList &));
};
