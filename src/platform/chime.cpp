/*
 * Turns notes into 16-bit samples, each note appended to the same buffer, and then puts a WAV
 * header before them. The buffer has to be complete first, as the header states its size.
 */
#include "platform/chime.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vanu {
namespace {

constexpr quint32 sampleRate = 22'050;

void strike(const Note& note, std::vector<qint16>& samples)
{
    // A note of 100 ms gives 100 * 22,050 / 1000 = 2205 samples.
    const qint64 count = note.length.count() * sampleRate / 1000;
    for (qint64 index = 0; index < count; ++index) {
        const double seconds = double(index) / sampleRate;
        const double phase = 2 * std::numbers::pi * note.pitch * seconds;
        // It swells for 5 ms and dies away to nothing, as a sudden edge would click.
        const double loudness = std::min(seconds / 0.005, 1.0) * (1 - double(index) / count);
        // The tone and its octave at a third add up to less than 4/3, so a sample stays below
        // 26,667 and fits 16 bits. A pitch of 0 makes both sines 0, which leaves silence of the
        // note's length.
        samples.push_back(qint16(20'000 * loudness * (std::sin(phase) + std::sin(2 * phase) / 3)));
    }
}

QByteArray waveFile(const std::vector<qint16>& samples)
{
    const auto size = quint32(samples.size() * sizeof(qint16));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // RIFF counts what follows its first eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36. With 2205 samples, `size` is 4410 and this writes 4446.
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    // Uncompressed, one channel, 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << sampleRate << sampleRate * 2 << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << size;
    for (const qint16 sample : samples)
        out << sample;
    return file;
}

} // namespace

QByteArray chime(std::initializer_list<Note> notes)
{
    std::vector<qint16> samples;
    for (const Note& note : notes)
        strike(note, samples);
    return waveFile(samples);
}

} // namespace vanu
