#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

namespace velmor {

/// A sound as 16-bit samples, mono or stereo, that never changes.
class AudioClip {
public:
    /// Null for anything but a WAV file of that kind with at least one sample.
    static std::shared_ptr<const AudioClip> Decode(const QString& name, const QByteArray& wav);
    /// The shipped sound at a resource path such as "audio/se/result"; null when there is none.
    static std::shared_ptr<const AudioClip> Load(const QString& path);

    const QString& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    int BytesPerFrame() const { return channels * 2; }
    /// Little-endian, with the channels interleaved.
    QByteArrayView Samples() const { return samples; }
    double Seconds() const { return static_cast<double>(samples.size()) / BytesPerFrame() / sampleRate; }

private:
    QString name;
    QByteArray file;
    /// Lies inside `file`.
    QByteArrayView samples;
    int sampleRate = 0;
    int channels = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace velmor
