#pragma once

#include "maps/EventMap.h"

/// Routes the screens' requests to the managers, and record uploads and account settings to the server.
class MainEventMap : public EventMap {
public:
    explicit MainEventMap(Instances &instances);

private:
    void routeModel();
    void routeUploads();
    void routeSettings();
    void routeComments();

    /// Sends the record as it is stored when its turn comes.
    template <class DAO>
    void upload(DAO &table, const QString &key, Sequence sequence);
    void uploadLog(const QString &key, Sequence sequence);
    /// Reads the weeks around a log and merges them, reads them again should the answer have been slow, and sends the
    /// log.
    SyncServer::Call readBeforeUpload(const QString &key, Sequence sequence, int readsLeft);
    void sendSetting(const ServerRequest &setting, std::function<void()> failed = {});
    /// A choice made on this device, which waits to be sent again until the server has taken it.
    void sendChoice(const ServerRequest &choice, const std::function<void()> &confirmed,
                    SyncServer::Report report = SyncServer::Report::OnStrip);
    void askEmailStatus(const ServerRequest &question, GoalManager::EmailAnswer mode);
    void sendComment(const CommentEvent &event, CRUD operation);
};
