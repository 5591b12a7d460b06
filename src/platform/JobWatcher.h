#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>

#include <chrono>
#include <optional>

class QDBusObjectPath;

/// Hears which jobs of the user's service manager have ended, and how. It hears them from its making on, so that a
/// job that ends before it is waited for is not missed.
class JobWatcher : public QObject {
    Q_OBJECT

public:
    explicit JobWatcher(QDBusConnection bus);

    /// How the job ended: "done" when it did what it was for. None when it has not ended within `patience`.
    [[nodiscard]] std::optional<QString> resultOf(const QString &job, std::chrono::milliseconds patience);

signals:
    void ended();

private slots:
    void onJobRemoved(uint id, const QDBusObjectPath &job, const QString &unit, const QString &result);

private:
    QHash<QString, QString> _ended;
};
