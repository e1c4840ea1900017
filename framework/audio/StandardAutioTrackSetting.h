#pragma once

#include "framework/audio/AudioTrack.h"
#include "framework/loaders/AssetBundle.h"
#include "platform/codec/Json.h"

namespace velmor {

/// Describes a track of one clip. It is stored as JSON, in which `clip` names a WAV file: a resource path for a shipped
/// track, a file of the same bundle for a downloaded one.
struct StandardAutioTrackSetting : AudioTrackSetting {
    QString clip;
    bool loop = true;
    float volume = 1;

    VELMOR_FIELDS(title, clip, loop, volume)

    AudioClipPtr audioClip;

    /// None when the app ships no such track.
    static std::optional<StandardAutioTrackSetting> Load(const QString& path);

    AudioTrack& CreateAudioTrackObject(Component& parent) const override;
};

template <>
std::optional<StandardAutioTrackSetting> ReadAsset(const AssetBundle& bundle, const QString& name);
template <>
std::optional<AudioClipPtr> ReadAsset(const AssetBundle& bundle, const QString& name);

}  // namespace velmor
