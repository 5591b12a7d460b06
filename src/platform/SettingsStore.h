#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>
#include <optional>

/// Short texts, numbers and flags that outlive the run.
class SettingsStore : public QObject {
    Q_OBJECT

public:
    /// Invalid for a missing key.
    [[nodiscard]] virtual QVariant value(const QString &key) const = 0;
    /// An invalid value removes the key. The change is certain to be on the device only after `save`.
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void save() = 0;

    [[nodiscard]] std::optional<QString> text(const QString &key) const;
    /// A flag is on exactly when its text form is "true".
    [[nodiscard]] bool isOn(const QString &key) const;
    void saveValue(const QString &key, const QVariant &value);

signals:
    /// A save failed, and why, in a sentence for the error log. Sent for the first failure of the run only: a disk
    /// that stays full fails every save after it too. What was not saved is still held, and later saves try again.
    void notSaved(const QString &why);

protected:
    void failedToSave(const QString &why);

private:
    bool _failedBefore = false;
};

/// Settings in an INI file, which is replaced as a whole so that a crash never leaves half of it. A file that could
/// not be read whole is kept beside it, as "settings.ini.unreadable", before the first save replaces it.
class FileSettingsStore final : public SettingsStore {
public:
    explicit FileSettingsStore(const QString &path);

    [[nodiscard]] QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void save() override;

private:
    QSettings _file;
    bool _replacedBefore = false;
};
