#pragma once

#include "model/types/ScratcCategory.h"

namespace velmor {

/// The filters of the prize box.
enum class ScratchSortType { All, ExpirationDate, Car, NamePlate, Title, Meter, Stamp, ExpiredItems, DeletedItems };

/// The category that a filter lists; `None` for a filter that goes by something else.
constexpr ScratcCategory GetScratchItemType(ScratchSortType type) {
    switch (type) {
        case ScratchSortType::Car: return ScratcCategory::Car;
        case ScratchSortType::NamePlate: return ScratcCategory::NamePlate;
        case ScratchSortType::Title: return ScratcCategory::Title;
        case ScratchSortType::Meter: return ScratcCategory::LaceMeter;
        case ScratchSortType::Stamp: return ScratcCategory::Stamp;
        default: return ScratcCategory::None;
    }
}

}  // namespace velmor
