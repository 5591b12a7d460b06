/*
 * `play` starts the thread at the first sound and posts each sound to `_stage`, which lives there;
 * `playHere` then calls a function from the module.
 */
#include "platform/SoundPlayer.h"

#include "platform/Clock.h"
#include "platform/Modules.h"

using Play = void (*)(QObject *, const char *);

SystemSoundPlayer::~SystemSoundPlayer()
{
    _thread.quit();
    _thread.wait();
}

void SystemSoundPlayer::play(Sound sound)
{
    if (!_stage) {
        _stage = new QObject;
        _stage->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _stage, &QObject::deleteLater);
        _thread.start();
    }
    callLater(_stage, [this, sound] { playHere(sound); });
}

void SystemSoundPlayer::playHere(Sound sound)
{
    // Looked up once for the whole process: a null result stays, and later sounds are skipped.
    static const auto play = reinterpret_cast<Play>(Modules::resolve(
        QStringLiteral(SOLVANE_SOUND_INSTALLED), QStringLiteral(SOLVANE_SOUND_BUILT), "solvanePlaySound"));
    if (play)
        play(_stage, sound == Sound::Ritual ? "qrc:/assets/sounds/ritual.wav" : "qrc:/assets/sounds/awesome.wav");
}
