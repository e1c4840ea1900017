#pragma once

#include <vector>

#include <QString>

/// What there are pictures of, beyond the rows of the shipped tables.
namespace standin::art {

/// Stamp ids run from 0 to one less than this.
inline constexpr int stampCount = 16;

struct Material {
    int id = 0;
    int type = 0;
    QString name;
    QString fileName;
};

/// The licence materials that players earn. None shares its id with a shipped one.
std::vector<Material> RewardMaterials();

}  // namespace standin::art
