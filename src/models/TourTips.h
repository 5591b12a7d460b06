#pragma once

#include "models/Tours.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ApplicationDataModel;

/// Knows which help tour is open, and where its tip stands. The tip itself is drawn by whoever listens.
class TourTips : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Layouts only show it")
    Q_PROPERTY(int openId READ openId NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
    Q_PROPERTY(QStringList messages READ messages NOTIFY changed)
    Q_PROPERTY(int x READ x NOTIFY placed)
    Q_PROPERTY(int width READ width NOTIFY placed)

public:
    explicit TourTips(const ApplicationDataModel &app);

    /// Opens a tour, or closes it when it is the open one.
    void toggle(int id);
    Q_INVOKABLE void close();

    [[nodiscard]] int openId() const { return _openId; }
    [[nodiscard]] QStringList titles() const { return _tour.titles; }
    [[nodiscard]] QStringList messages() const { return _tour.messages; }
    [[nodiscard]] int x() const;
    [[nodiscard]] int width() const;

signals:
    void changed();
    void placed();

private:
    const ApplicationDataModel &_app;
    int _openId = Tour::NONE;
    Tour _tour;
};
