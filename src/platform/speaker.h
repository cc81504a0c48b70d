// The terminal's one audio player: a new sound replaces the one that is playing.
#pragma once

#include "platform/replaceable.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace vanu {

struct Sound {
    /// Where the file is; when `content` is given, only its name.
    QUrl source;
    QByteArray content;
    bool repeats = false;
};

/// The audio system is first touched when a sound is played. Without an audio device, or when a
/// file cannot be fetched, nothing plays.
class Speaker : public Replaceable<Speaker> {
public:
    virtual void play(const Sound& sound);
    virtual void stop();

private:
    QPointer<QObject> m_player;
};

} // namespace vanu
