/*
 * Makes two bundles for each song, a full and a short one, each with a setting and the sound clip
 * that it names.
 */
#include "standin/art/Music.h"

#include "synth/Arranger.h"

namespace standin::art {
namespace {

// The setting is written at once, the clip only when asked for, from a copy of the song. Paths and
// keys are in lower case while asset names keep theirs: "Abc" with "_short" gives
// "audio/bgm/abc_short" and "Abc_short.wav".
Bundle MakeBundle(const synth::Song& song, const QString& suffix, std::string (*render)(const synth::Song&)) {
    const QString name = QString::fromUtf8(song.name) + suffix;
    const QString path = "audio/bgm/" + name.toLower();
    const QString clip = name + ".wav";
    QByteArray setting = QByteArray::fromStdString(synth::TrackSetting(song, clip.toStdString()));
    return {.path = path,
            .keys = {path + ".asset"},
            .assets = {{name + ".asset", [setting] { return setting; }},
                       {clip, [song, render] { return QByteArray::fromStdString(render(song)); }}}};
}

}  // namespace

std::vector<Bundle> ListMusicBundles() {
    std::vector<Bundle> bundles;
    for (const auto& song : synth::Songs()) {
        bundles.push_back(MakeBundle(song, "", synth::RenderTrack));
        bundles.push_back(MakeBundle(song, "_short", synth::RenderShortTrack));
    }
    return bundles;
}

}  // namespace standin::art
