#pragma once

#include <array>

#include "framework/config/VelmorConfig.h"
#include "model/types/ScratchSortType.h"
#include "server/commands/StartScratchApi.h"

namespace velmor {

/// The car parts in one piece of each metal.
enum class ScratchCarPieceNum { Gold = 30, Silver = 10, Bronze = 5 };

/// What one cell of a card shows.
struct ScratchItem {
    ScratcCategory category = ScratcCategory::None;
    /// Only counts for car parts.
    ScratchCarPieceType carPieceType = ScratchCarPieceType::Gold;

    bool operator==(const ScratchItem&) const = default;
};

/// The rules of a scratch card, whose cells are numbered row by row from the top left.
struct ScratchManager {
    template <class T>
    using Cells = std::array<T, VelmorConfig::NumberOfScratch>;

    /// The winning lines: the rows, the columns and the diagonals.
    static constexpr std::array<Cells<bool>, VelmorConfig::NumberOfPattern> hitPaterns{{
        {1, 1, 1, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 1, 1, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 1, 1, 1},
        {1, 0, 0, 1, 0, 0, 1, 0, 0},
        {0, 1, 0, 0, 1, 0, 0, 1, 0},
        {0, 0, 1, 0, 0, 1, 0, 0, 1},
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {0, 0, 1, 0, 1, 0, 1, 0, 0},
    }};

    /// A card with `hitItem` on the line of that index, among decoys of which no three are alike.
    static Cells<ScratchItem> GetItemPositions(int index, ScratchItem hitItem);

    static QString GetItemIconPath(ScratcCategory itemType, ScratchCarPieceType carPartsType);
    /// 0 for an unknown metal.
    static int CarPartsNumber(ScratchCarPieceType type);
    /// An erased share as a whole percentage, halves going to the even one.
    static int Percent(float share);

    static ScratcCategory GetScratchItemType(ScratchSortType sortType) { return velmor::GetScratchItemType(sortType); }
    static QString GetSortTypeName(ScratchSortType type);
};

}  // namespace velmor
