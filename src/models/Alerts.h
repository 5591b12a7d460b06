#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// A message with an OK button, and perhaps a second button.
struct Alert {
    QString title;
    QString text;
    QString secondLabel;
    std::function<void()> onSecond;
};

/// The alerts that wait to be read, oldest first. The front one is drawn by whoever listens.
class Alerts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Layouts only show it")
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString secondLabel READ secondLabel NOTIFY changed)

public:
    /// Does nothing while the same message is still waiting.
    void show(const Alert &alert);
    Q_INVOKABLE void answer(bool withSecondButton);

    [[nodiscard]] bool showing() const { return !_waiting.isEmpty(); }
    [[nodiscard]] QString title() const { return _front.title; }
    [[nodiscard]] QString text() const { return _front.text; }
    [[nodiscard]] QString secondLabel() const { return _front.secondLabel; }

signals:
    void changed();

private:
    void announce();

    QList<Alert> _waiting;
    Alert _front; ///< Outlasts its answer, so that the alert keeps its text while it fades.
};
