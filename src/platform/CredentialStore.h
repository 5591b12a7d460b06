#pragma once

#include <QObject>

#include <functional>
#include <optional>

/// Keeps secrets out of the app's own files. A callback may run at once or much later, and never after its
/// context is gone.
class CredentialStore : public QObject {
    Q_OBJECT

public:
    using Found = std::function<void(const std::optional<QString> &secret)>;
    using Written = std::function<void(bool kept)>;

    virtual void read(const QString &entry, QObject *context, Found found) = 0;
    /// The secret can be read back at once. `written` tells whether it will also outlive the run.
    virtual void write(const QString &entry, const QString &secret, QObject *context, Written written) = 0;

signals:
    /// A sentence for the error log; it never holds a secret.
    void problem(const QString &text);
};
