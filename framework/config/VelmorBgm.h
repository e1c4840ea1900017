#pragma once

#include <algorithm>
#include <array>

#include <QString>

namespace velmor {

/// The background music that ships with the app. An index outside the tables gives the nearest track.
struct VelmorBgm {
    static constexpr std::array bgmFileNames{"01_Afterglow", "02_OpenHighway", "03_RedlineEcho"};
    static constexpr std::array bgmNames{"Afterglow", "Open Highway", "Redline Echo"};

    static QString GetBgmFileName(int index) { return bgmFileNames[Nearest(index)]; }
    static QString GetBgmName(int index) { return bgmNames[Nearest(index)]; }

private:
    static int Nearest(int index) { return std::clamp(index, 0, static_cast<int>(bgmNames.size()) - 1); }
};

}  // namespace velmor
