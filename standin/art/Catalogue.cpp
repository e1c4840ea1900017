/*
 * Reads the reward materials from a tab-separated artwork file, one to a line.
 */
#include "standin/art/Catalogue.h"

#include "standin/art/Drawings.h"

namespace standin::art {

std::vector<Material> RewardMaterials() {
    std::vector<Material> materials;
    for (const QString& line : QString::fromUtf8(ReadArtwork("reward_materials.tsv")).split('\n', Qt::SkipEmptyParts)) {
        // Each line needs at least four cells: id, type, file name, name.
        const QStringList cells = line.split('\t');
        materials.push_back({.id = cells[0].toInt(), .type = cells[1].toInt(), .name = cells[3], .fileName = cells[2]});
    }
    return materials;
}

}  // namespace standin::art
