#include "database/tables/MyUserDAO.h"

#include "database/Schema.h"
#include "enum/Setting.h"

using namespace Qt::StringLiterals;

namespace {
constexpr auto ROW = "record1"_L1;
constexpr auto DIGEST_ENTRY = "account"_L1;
} // namespace

void MyUserDAO::setCredentials(const Credentials &credentials, bool signIn)
{
    _sql.within([&] {
        const SqlConnection::Parameters values{credentials.username, ROW};
        // An older file's digest of the same account stays until the keyring has taken the new one.
        const auto update = u"UPDATE user SET passhash = CASE WHEN username = ? THEN passhash ELSE '' END, "
                            u"username = ? WHERE dbkey = ?"_s;
        if (!signIn || _sql.execute(update, {credentials.username, credentials.username, ROW}) == 0)
            _sql.execute(u"REPLACE INTO user (username, dbkey, passhash) VALUES (?, ?, '')"_s, values);
    });
    keepDigest(credentials.passhash);
}

void MyUserDAO::keepDigest(const QString &digest)
{
    _context.platform.credentials->write(DIGEST_ENTRY, digest, this, [this](bool kept) {
        // The keyring answers later, to this table alone: the one write that opens its own transaction.
        if (kept)
            _sql.transaction([this] { _sql.execute(u"UPDATE user SET passhash = ''"_s); });
    });
}

void MyUserDAO::getCredentials(const std::function<void(const std::optional<Credentials> &)> &found)
{
    const QSqlRecord row = getUsers().value(0);
    if (row.isNull("username")) {
        found(std::nullopt);
        return;
    }
    const QString username = row.value("username").toString();
    CredentialStore &store = *_context.platform.credentials;

    // An older file holds the digest itself. The column is its only copy until the keyring has taken it.
    if (const QString digest = row.value("passhash").toString(); !digest.isEmpty())
        keepDigest(digest);
    store.read(DIGEST_ENTRY, this, [username, found](const std::optional<QString> &digest) {
        const bool usable = digest && !digest->isEmpty();
        found(usable ? std::optional(Credentials{username, *digest}) : std::nullopt);
    });
}

std::optional<QString> MyUserDAO::getUsername() const
{
    const QSqlRecord row = getUsers().value(0);
    return row.isNull("username") ? std::nullopt : std::optional(row.value("username").toString());
}

void MyUserDAO::keepIdentity()
{
    const auto rows = _sql.select(Schema::IDENTITY, {}, [](const QSqlQuery &row) {
        return std::pair(row.value(0).toString(), row.value(1).toString());
    });
    if (!rows || rows->isEmpty() || rows->first().first.isEmpty())
        return;
    const auto &[username, stored] = rows->first();
    SettingsStore &settings = _context.settings();
    if (settings.text(Setting::OPEN_ACCOUNT) != username)
        settings.saveValue(Setting::OPEN_ACCOUNT, username);
    // Written once for each file, or when the server gives the account another: a start need not wait for it.
    if (const QString identifier = _context.app.uniqueID(); !identifier.isEmpty() && identifier != stored)
        _sql.transaction([&] { _sql.execute(Schema::SET_IDENTIFIER, {identifier, identifier}); });
}

QString MyUserDAO::getLastSyncTime() const
{
    const QList<QSqlRecord> rows = getUsers();
    return rows.isEmpty() ? u"-1"_s : rows.first().value("lastsync").toString();
}

bool MyUserDAO::setLastSyncTime(const QString &time)
{
    return _sql.within([&] { _sql.execute(u"UPDATE user SET lastsync = ? WHERE dbkey = ?"_s, {time, ROW}); });
}

QList<QSqlRecord> MyUserDAO::getUsers() const
{
    return _sql.select(u"SELECT * FROM user"_s, {}, [](const QSqlQuery &row) { return row.record(); })
        .value_or(QList<QSqlRecord>());
}
