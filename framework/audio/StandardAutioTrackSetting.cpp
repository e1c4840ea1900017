/*
 * Builds a track's setting from JSON and attaches the clip it names. Shipped resources and
 * downloaded bundles share Parse and differ only in where the bytes and the clip come from. A
 * setting is handed out only with a clip, and CreateAudioTrackObject then turns it into a playing
 * component's track.
 */
#include "framework/audio/StandardAutioTrackSetting.h"

#include "framework/audio/StandardAudioTrack.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

std::optional<StandardAutioTrackSetting> Parse(const std::optional<QByteArray>& json,
                                               const std::function<AudioClipPtr(const QString&)>& loadClip) {
    // Absent bytes give none without a log entry, unlike a missing clip or malformed JSON.
    if (!json) return std::nullopt;
    try {
        auto setting = Json::Parse<StandardAutioTrackSetting>(*json);
        // A stored level of 1.5 becomes 1, and -0.2 becomes 0.
        setting.volume = std::clamp(setting.volume, 0.0f, 1.0f);
        setting.audioClip = loadClip(setting.clip);
        if (setting.audioClip) return setting;
        Log::Error("AudioClip is not found at path: {0}", setting.clip);
    } catch (const JsonError& error) {
        Log::Error("A music setting is malformed: {0}", error.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<StandardAutioTrackSetting> StandardAutioTrackSetting::Load(const QString& path) {
    return Parse(Resources::LoadBytes(path), AudioClip::Load);
}

AudioTrack& StandardAutioTrackSetting::CreateAudioTrackObject(Component& parent) const {
    auto& track = parent.Add<StandardAudioTrack>();
    track.Initialize(*this);
    return track;
}

template <>
std::optional<AudioClipPtr> ReadAsset(const AssetBundle& bundle, const QString& name) {
    // The clip is named without its extension: "theme.wav" becomes "theme". Without a dot,
    // lastIndexOf gives -1 and left(-1) keeps the whole name.
    auto clip = AudioClip::Decode(name.left(name.lastIndexOf('.')), bundle.Find(name).value_or(QByteArray()));
    return clip ? std::optional(clip) : std::nullopt;
}

template <>
std::optional<StandardAutioTrackSetting> ReadAsset(const AssetBundle& bundle, const QString& name) {
    return Parse(bundle.Find(name),
                 [&](const QString& clip) { return ReadAsset<AudioClipPtr>(bundle, clip).value_or(nullptr); });
}

}  // namespace velmor
