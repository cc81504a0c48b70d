// Stands in for the audio player while it exists, so that no test starts the audio system.
#pragma once

#include "platform/speaker.h"

#include <QStringList>

namespace vanu::test {

class RecordingSpeaker final : public Speaker {
public:
    RecordingSpeaker() { replace(*this); }

    /// The file name of every sound, in order.
    QStringList played;
    bool playing = false;

    void play(const Sound& sound) override
    {
        played << sound.source.fileName();
        playing = true;
    }
    void stop() override { playing = false; }
};

} // namespace vanu::test
