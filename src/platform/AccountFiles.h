#pragma once

#include "platform/SettingsStore.h"

#include <QJsonObject>

/// Which account's database file this device has open, which file each account that has signed in here owns, and
/// the values that belong to an account rather than to the device: its identifier, whether its first sync is done,
/// and two-way sync. As a settings store it holds the values of the open file's account.
///
/// All of it is one small file, replaced whole, so that a switch to another account is one step that a kill cannot
/// cut in half: before it the old account's file is opened at the next start, after it the new one's.
class AccountFiles final : public SettingsStore {
public:
    /// `legacy` holds the account's values as versions before this file kept them, for the one file that those had.
    AccountFiles(const QString &path, const SettingsStore &legacy);

    /// The file to open, by its name in the data folder.
    [[nodiscard]] QString openFile() const { return _open; }
    /// The account that owns a file, when this index knows it.
    [[nodiscard]] std::optional<QString> ownerOf(const QString &file) const;
    /// The file that an account owns; none when it has never signed in here.
    [[nodiscard]] std::optional<QString> fileOf(const QString &username) const;
    /// A name for the file of an account that has none yet.
    [[nodiscard]] QString newFile() const;

    /// Notes who owns the open file, and makes `file` the open one for `owner`, with the values that it had. False
    /// when that could not be stored; nothing has changed then.
    bool open(const QString &file, const QString &owner, const QString &previousOwner);

    [[nodiscard]] QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void save() override;

private:
    [[nodiscard]] QJsonObject valuesOf(const QString &file) const;
    [[nodiscard]] bool write(const QString &open, const QJsonObject &files) const;

    QString _path;
    QString _open;
    QJsonObject _files; ///< By file name: its "owner", and the "values" of its account.
};
