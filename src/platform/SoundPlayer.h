#pragma once

#include <QThread>

enum class Sound { Ritual, Awesome };

/// Plays the app's short sounds. Without a sound device it is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

/// Plays through Qt Multimedia, in a module that the first sound loads, on a thread of its own: looking for a sound
/// device can take seconds.
class SystemSoundPlayer final : public SoundPlayer {
public:
    ~SystemSoundPlayer() override;
    void play(Sound sound) override;

private:
    void playHere(Sound sound);

    QThread _thread;
    QObject *_stage = nullptr; ///< Lives on the thread and owns the effects.
};
