// Synthesises short bell-like sounds, so that the program needs no recordings.
#pragma once

#include "base/clock.h"

#include <QByteArray>

#include <initializer_list>

namespace vanu {

struct Note {
    /// In hertz; 0 is a rest.
    double pitch = 0;
    Milliseconds length{0};
};

/// The notes one after another, as a WAV file.
[[nodiscard]] QByteArray chime(std::initializer_list<Note> notes);

} // namespace vanu
