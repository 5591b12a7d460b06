// A module of its own, loaded with the first sound, so that the program starts without Qt Multimedia and the sound
// server's libraries behind it.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

/// Plays a sound of the resources, on the thread of `stage`, which keeps one effect for each sound.
extern "C" Q_DECL_EXPORT void solvanePlaySound(QObject *stage, const char *source)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    const QString url = QString::fromUtf8(source);
    auto *effect = stage->findChild<QSoundEffect *>(url, Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(stage);
        effect->setObjectName(url);
        effect->setSource(url);
    }
    effect->play();
}
