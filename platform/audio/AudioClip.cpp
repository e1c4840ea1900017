/*
 * Checks a WAV file's header, finds its format and sample chunks by walking the chunk list, and
 * keeps the samples as a view into the bytes that the clip holds. Whatever fails a check gives
 * null, so a decoded clip has a channel count and rate that can be divided by.
 */
#include "platform/audio/AudioClip.h"

#include <QtEndian>

#include "platform/core/Resources.h"

namespace velmor {
namespace {

constexpr qsizetype RiffHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype FormatSize = 16;
constexpr int PlainPcm = 1;
constexpr int MaxSampleRate = 192'000;

/// Empty when the file has no such chunk, or ends inside it.
QByteArrayView FindChunk(QByteArrayView wav, QByteArrayView id) {
    for (qsizetype at = RiffHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const qsizetype body = at + ChunkHeaderSize;
        const qint64 size = qFromLittleEndian<quint32>(wav.data() + at + 4);
        // Widened to 64 bits, a declared size near 4 GiB stays positive and is caught here.
        if (size > wav.size() - body) break;
        if (wav.sliced(at).startsWith(id)) return wav.sliced(body, size);
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next header at 26.
        at = body + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClipPtr AudioClip::Decode(const QString& name, const QByteArray& wav) {
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->file = wav;

    const QByteArrayView format = FindChunk(clip->file, "fmt ");
    if (format.size() < FormatSize) return nullptr;
    const int encoding = qFromLittleEndian<quint16>(format.data());
    clip->channels = qFromLittleEndian<quint16>(format.data() + 2);
    clip->sampleRate = qFromLittleEndian<qint32>(format.data() + 4);
    const int bits = qFromLittleEndian<quint16>(format.data() + 14);
    if (encoding != PlainPcm || bits != 16 || clip->channels < 1 || clip->channels > 2) return nullptr;
    if (clip->sampleRate < 1 || clip->sampleRate > MaxSampleRate) return nullptr;

    const QByteArrayView data = FindChunk(clip->file, "data");
    // A partial last frame is cut off: 1001 bytes of stereo, at 4 a frame, leave 1000.
    clip->samples = data.chopped(data.size() % clip->BytesPerFrame());
    return clip->samples.isEmpty() ? nullptr : clip;
}

AudioClipPtr AudioClip::Load(const QString& path) {
    // A missing resource becomes empty bytes, which fail the RIFF check.
    return Decode(path.section('/', -1), Resources::LoadBytes(path).value_or(QByteArray()));
}

}  // namespace velmor
