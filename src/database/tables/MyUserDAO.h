#pragma once

#include "database/tables/TableDAO.h"

#include <QSqlRecord>

/// What the device signs in with by itself.
struct Credentials {
    QString username;
    QString passhash;
};

/// The table `user`, whose one row is the device's account. The password digest lives in the credential store.
class MyUserDAO final : public QObject, TableDAO {
public:
    MyUserDAO(const Context &context, SqlConnection &connection) : TableDAO(context, connection) {}

    /// A sign-in keeps the time of the last sync; a sign-up forgets it.
    void setCredentials(const Credentials &credentials, bool signIn = false);
    /// `found` runs at once or when the keyring has answered. A user name without a digest counts as none.
    void getCredentials(const std::function<void(const std::optional<Credentials> &)> &found);
    [[nodiscard]] std::optional<QString> getUsername() const;
    /// Once the file has an account: writes the account's identifier into the file beside its name, and notes in the
    /// device's settings that its file is the open one, so that a lost account index can be rebuilt.
    void keepIdentity();

    /// The server's own text; empty before the first sync, "-1" while there is no account.
    [[nodiscard]] QString getLastSyncTime() const;
    bool setLastSyncTime(const QString &time);

    [[nodiscard]] QList<QSqlRecord> getUsers() const;

private:
    /// Empties the column once the keyring holds the digest; until then the column may be its only copy.
    void keepDigest(const QString &digest);
};
