#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A delete that has to be confirmed: the confirm button stands for a while, fades, and acts until it is gone.
class TwoStepDelete : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs own it")
    Q_PROPERTY(Phase phase MEMBER _phase NOTIFY phaseChanged)
    Q_PROPERTY(int fadeTime READ fadeTime CONSTANT)

public:
    enum Phase { Idle, Armed, Fading };
    Q_ENUM(Phase)

    explicit TwoStepDelete(Clock &clock) : _confirmDeleteTimer(clock) {}

    /// In milliseconds.
    [[nodiscard]] static int fadeTime();

    Q_INVOKABLE void arm();
    Q_INVOKABLE void confirm();

signals:
    void phaseChanged();
    void confirmed();

private:
    void enter(Phase phase);

    Timer _confirmDeleteTimer;
    Phase _phase = Idle;
};
