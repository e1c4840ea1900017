/*
 * Lays out the cells of a scratch card and answers the small lookups around it: icon paths, piece
 * sizes, percentages and sort labels. GetItemPositions takes one winning line from hitPaterns,
 * puts the prize on its cells and has DrawDecoy fill the others one by one, each draw depending on
 * the cells filled before it. Nothing here keeps state between calls.
 */
#include "screens/scratch/ScratchManager.h"

#include <cmath>

#include "model/RecordFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace velmor {

namespace {

QString Name(ScratcCategory category) {
    switch (category) {
        case ScratcCategory::Stamp: return "Stamp";
        case ScratcCategory::NamePlate: return "NamePlate";
        case ScratcCategory::LaceMeter: return "LaceMeter";
        case ScratcCategory::Title: return "Title";
        case ScratcCategory::Car: return "Car";
        case ScratcCategory::CarParts: return "CarParts";
        case ScratcCategory::None: return "None";
    }
    // Reached by a value that has no enumerator above, which is then written out by Format.
    return Format("{0}", category);
}

QString Name(ScratchCarPieceType type) {
    switch (type) {
        case ScratchCarPieceType::Gold: return "Gold";
        case ScratchCarPieceType::Silver: return "Silver";
        case ScratchCarPieceType::Bronze: return "Bronze";
    }
    return Format("{0}", type);
}

/// Logs the nine cells by `pattern`, which has a place for each.
template <class T, class Describe>
void LogCells(const QString& pattern, const ScratchManager::Cells<T>& cells, Describe describe) {
    // std::apply spreads the array into separate arguments, so place {0} of the pattern gets cell
    // 0 and so on.
    std::apply([&](const auto&... cell) { Log::Info(pattern, describe(cell)...); }, cells);
}

// Strikes out the prize's kind and each kind already placed NumberOfHit - 1 times, then picks one
// of the rest. With a limit of two, five earlier decoys can use up two kinds at most, so a choice
// is always left. Car parts count as one kind whatever their metal.
ScratchItem DrawDecoy(const ScratchManager::Cells<ScratchItem>& placed, ScratcCategory prize) {
    using enum ScratcCategory;
    std::vector choices{Stamp, NamePlate, LaceMeter, Title, Car, CarParts};
    std::erase_if(choices, [&](ScratcCategory category) {
        return category == prize ||
               std::ranges::count(placed, category, &ScratchItem::category) >= VelmorConfig::NumberOfHit - 1;
    });

    ScratchItem decoy{choices[Random::Range(0, static_cast<int>(choices.size()))]};
    // Range leaves out its upper bound, hence the + 1 that lets Bronze be drawn. Other kinds keep
    // the default metal.
    if (decoy.category == CarParts)
        decoy.carPieceType = ScratchCarPieceType{Random::Range(0, static_cast<int>(ScratchCarPieceType::Bronze) + 1)};
    return decoy;
}

}  // namespace

ScratchManager::Cells<ScratchItem> ScratchManager::GetItemPositions(int index, ScratchItem hitItem) {
    // at() throws std::out_of_range for an index outside the table.
    const Cells<bool>& pattern = hitPaterns.at(index);
    LogCells("scratch hitPatern [{0}, {1}, {2}\n{3}, {4}, {5}\n{6}, {7}, {8}", pattern, std::identity());

    Cells<ScratchItem> items;
    // Cells not reached yet still hold None, which is not among the decoy kinds, so DrawDecoy
    // counts only what has been placed.
    for (size_t cell = 0; cell < items.size(); ++cell)
        items[cell] = pattern[cell] ? hitItem : DrawDecoy(items, hitItem.category);

    LogCells("scratch item position. [{0}, {1}, {2}\n{3}, {4}, {5}\n{6}, {7}, {8}", items,
             [](ScratchItem item) { return Name(item.category); });
    return items;
}

QString ScratchManager::GetItemIconPath(ScratcCategory itemType, ScratchCarPieceType carPartsType) {
    // CarParts with Silver gives "Textures/Scratch/Icon_CarParts_Silver"; Stamp gives
    // "Textures/Scratch/Icon_Stamp", whatever the metal.
    const QString path = "Textures/Scratch/Icon_" + Name(itemType);
    return itemType == ScratcCategory::CarParts ? QString(path + "_" + Name(carPartsType)) : path;
}

int ScratchManager::CarPartsNumber(ScratchCarPieceType type) {
    switch (type) {
        case ScratchCarPieceType::Gold: return static_cast<int>(ScratchCarPieceNum::Gold);
        case ScratchCarPieceType::Silver: return static_cast<int>(ScratchCarPieceNum::Silver);
        case ScratchCarPieceType::Bronze: return static_cast<int>(ScratchCarPieceNum::Bronze);
    }
    return 0;
}

int ScratchManager::Percent(float share) {
    // With the default rounding mode, 0.125 becomes 12.5 and then 12, while 0.375 becomes 37.5 and
    // then 38.
    return static_cast<int>(std::lrint(share * 100.f));
}

QString ScratchManager::GetSortTypeName(ScratchSortType type) {
    // The key is picked by the type's number, so the list must keep the order of ScratchSortType.
    return RecordFormat::LocalizeNth(
        static_cast<int>(type),
        {"scratch_soft_type_all", "scratch_soft_type_expiration", "scratch_soft_type_car",
         "scratch_soft_type_nameplate", "scratch_soft_type_title", "scratch_soft_type_mater", "scratch_soft_type_stamp",
         "scratch_soft_type_expired_items", "scratch_soft_type_deleted_items"});
}

}  // namespace velmor
