#pragma once

#include "events/CommentEvent.h"
#include "events/DatabaseSyncEvent.h"
#include "events/LoginEvent.h"
#include "platform/HttpClient.h"
#include "records/CategoryVO.h"
#include "records/GoalLogVO.h"
#include "records/GoalVO.h"
#include "server/ServerAnswer.h"

#include <QVariant>

/// One request to the sync server, and the form that its answer has to take.
struct ServerRequest {
    enum class Expect { Entities, Confirmation, AnyButRefusal };

    QByteArray method;
    QString path; ///< Below the base address, percent-encoded.
    QList<std::pair<const char *, QVariant>> fields;
    Expect expect = Expect::Entities;
    QString kind; ///< The kind and the key that a confirmation has to name.
    QString key;

    [[nodiscard]] HttpRequest toHttp(const QString &baseUrl) const;
    [[nodiscard]] bool isAnsweredBy(const ServerAnswer &answer) const;
    /// For the error log: without the fields, which may hold credentials, and without the user's own names.
    [[nodiscard]] QString description() const;

    /// Sends a record, or deletes it when that is its state. Angle brackets are escaped on the way.
    [[nodiscard]] static ServerRequest upload(const CategoryVO &category);
    [[nodiscard]] static ServerRequest upload(const GoalVO &goal);
    [[nodiscard]] static ServerRequest upload(const GoalLogVO &log);
    template <class Record>
    [[nodiscard]] static std::optional<ServerRequest> uploadOf(const std::optional<Record> &record)
    {
        return record ? std::optional(upload(*record)) : std::nullopt;
    }
    [[nodiscard]] static ServerRequest comment(const CommentEvent &event);
    /// A list of what changed since `lastupdate`, or of a range of weeks.
    [[nodiscard]] static ServerRequest download(const QString &path, const DatabaseSyncEvent &event);
    [[nodiscard]] static ServerRequest login(const LoginEvent &event);
    /// Sets something for the account; whatever is no refusal confirms it.
    [[nodiscard]] static ServerRequest setting(const QString &path, const char *field = "", const QVariant &value = {});
};
