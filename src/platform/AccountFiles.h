#pragma once

#include "platform/SettingsStore.h"

#include <QDir>
#include <QJsonObject>

/// Which account's database file this device has open, which file each account that has signed in here owns, and
/// the values that belong to an account rather than to the device: its identifier, whether its first sync is done,
/// and two-way sync. As a settings store it holds the values of the open file's account.
///
/// All of it is one small file, replaced whole, so that a switch to another account is one step that a kill cannot
/// cut in half: before it the old account's file is opened at the next start, after it the new one's.
///
/// It is a cache of what the database files say of themselves. One that was lost, or that cannot be read whole, is
/// rebuilt from them (and kept aside first, as "accounts.json.unreadable"), and a file that it does not name is
/// taken in, so that no account's file is ever hidden. It names nothing but files of the data folder.
class AccountFiles final : public SettingsStore {
public:
    /// What a database file says of the account that owns it.
    struct Found {
        QString file;
        std::optional<QString> owner; ///< None for a file that no account has signed in to.
        QString identifier;           ///< On the server; empty when the file does not tell it.
        bool synced = false;          ///< A sync of it has ended well.
    };

    /// `device` holds the account's values as versions before this file kept them, for the one file that those had,
    /// and the account whose file was open last.
    AccountFiles(const QString &path, std::shared_ptr<const SettingsStore> device);

    /// The database files of the data folder that this index cannot answer for: every one when it was lost or could
    /// not be read, otherwise those that it does not name. What they say goes to `adopt`.
    [[nodiscard]] QStringList unnamedFiles() const;
    /// Takes what those files say of themselves. An index that was lost or unreadable then opens the file of the
    /// account that was open last, and a file that has replaced a missing one of its account takes its place.
    void adopt(const QList<Found> &found);

    /// The file to open, by its name in the data folder.
    [[nodiscard]] QString openFile() const { return _open; }
    /// The account that owns a file, when this index knows it.
    [[nodiscard]] std::optional<QString> ownerOf(const QString &file) const;
    /// The file that an account owns; none when it has never signed in here.
    [[nodiscard]] std::optional<QString> fileOf(const QString &username) const;
    /// A name for the file of an account that has none yet.
    [[nodiscard]] QString newFile() const;
    /// Whether opening the file opens it in the data folder: a link may lead anywhere, and SQLite would follow it,
    /// even to make the file that it names.
    [[nodiscard]] bool staysInside(const QString &file) const;

    /// Notes who owns the open file, and makes `file` the open one for `owner`, with the values that it had. False
    /// when that could not be stored; nothing has changed then.
    bool open(const QString &file, const QString &owner, const QString &previousOwner);

    [[nodiscard]] QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void save() override;

private:
    enum class Read { Whole, Lost, Unreadable };

    [[nodiscard]] bool take(const QJsonDocument &index);
    [[nodiscard]] QJsonObject legacyValues() const;
    [[nodiscard]] QJsonObject valuesOf(const QString &file) const;
    [[nodiscard]] bool write(const QString &open, const QJsonObject &files) const;

    QString _path;
    QDir _folder;
    std::shared_ptr<const SettingsStore> _device;
    Read _read = Read::Whole;
    QString _open;
    QJsonObject _files; ///< By file name: its "owner", and the "values" of its account.
};
