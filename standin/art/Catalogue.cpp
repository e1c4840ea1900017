#include "standin/art/Catalogue.h"

namespace standin::art {

std::vector<Material> RewardMaterials() {
    const std::pair<int, const char*> rewards[] = {
        {9, "MILE HUNTER"},  {7, "LUCKY"},     {1, "Violet Stripes"}, {13, "Gold Sparks"},
        {14, "TWIN TURBO"},  {9, "REGULAR"},   {15, "HOME TOWN"},     {16, "TAMVALE"},
        {99, "ANNIVERSARY"}, {99, "CHAMPION"}, {1, "Lime Stripes"},   {7, "LEGEND"},
    };

    std::vector<Material> materials;
    int number = 100;  // Shipped materials stay below this in each type.
    for (const auto& [type, name] : rewards) {
        ++number;
        materials.push_back({type * 1000 + number, type, name, QString::asprintf("%02d_%04d", type, number)});
    }
    return materials;
}

}  // namespace standin::art
