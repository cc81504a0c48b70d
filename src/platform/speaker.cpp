#include "platform/speaker.h"

#include "base/log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace vanu {

void Speaker::play(const Sound& sound)
{
    stop();
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        qCDebug(logDevices) << "No audio device to play" << sound.source.fileName();
        return;
    }

    auto* player = new QMediaPlayer(QCoreApplication::instance());
    m_player = player;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, player, [this] { stop(); });
    player->setAudioOutput(new QAudioOutput(player));
    player->setLoops(sound.repeats ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    if (sound.content.isEmpty()) {
        player->setSource(sound.source);
    } else {
        auto* file = new QBuffer(player);
        file->setData(sound.content);
        file->open(QIODevice::ReadOnly);
        player->setSourceDevice(file, sound.source);
    }
    player->play();
}

void Speaker::stop()
{
    delete m_player;
}

} // namespace vanu
