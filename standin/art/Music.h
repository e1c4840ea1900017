#pragma once

#include "standin/art/Bundles.h"

namespace standin::art {

/// A bundle for every music track and one for its short version. Nothing is synthesised until an asset is asked to.
std::vector<Bundle> ListMusicBundles();

}  // namespace standin::art
