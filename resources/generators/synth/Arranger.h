#pragma once

#include <string>

#include "synth/Songs.h"

/// Turns songs into WAV files. The same song always gives the same bytes.
namespace synth {

/// A loop of the song played twice, first softly and then by the whole band.
std::string RenderTrack(const Song& song);
/// A loop of the whole band's first four bars, for the audition.
std::string RenderShortTrack(const Song& song);
/// The short chime of a tap.
std::string RenderResultEffect();

/// The JSON that describes a track to the app, whose sound is the file `clip`.
std::string TrackSetting(const Song& song, const std::string& clip);

}  // namespace synth
