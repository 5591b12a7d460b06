#pragma once

#include "records/Entity.h"

#include <optional>

/// One answer of the sync server: a list of entities, or a confirmation or refusal told by its root's attributes.
struct ServerAnswer {
    enum class Type { Entities, Update, Delete, NotLoggedIn, DatabaseReset, Error };

    Type type = Type::Entities;
    EntityList entities;
    QString kind;
    QString key;
    QString oldkey;
    QString code;

    /// None for anything but a whole, shallow document in one of the protocol's forms, with no DOCTYPE anywhere in it
    /// and no `week` outside the weeks that the app can show.
    [[nodiscard]] static std::optional<ServerAnswer> read(const QByteArray &xml);
    /// Whether a status answer says that the request had no session.
    [[nodiscard]] static bool tellsSignedOut(const EntityList &status);

    [[nodiscard]] bool isRefusal() const
    {
        return type == Type::NotLoggedIn || type == Type::DatabaseReset || type == Type::Error;
    }
};
