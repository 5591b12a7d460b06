#include "platform/SoundPlayer.h"

#include "platform/Clock.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

using namespace Qt::StringLiterals;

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
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    QSoundEffect *&effect = _effects[sound];
    if (!effect) {
        effect = new QSoundEffect(_stage);
        effect->setSource(sound == Sound::Ritual ? u"qrc:/assets/sounds/ritual.wav"_s
                                                 : u"qrc:/assets/sounds/awesome.wav"_s);
    }
    effect->play();
}
