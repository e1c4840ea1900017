#pragma once

namespace velmor {

/// The kinds of lottery prize, numbered as the arcade game's item categories.
enum class ScratcCategory {
    LaceMeter = 15,
    NamePlate = 17,
    Stamp = 27,
    Car = 201,
    Title = 400,
    CarParts = 999999,
    None = 1000000
};

}  // namespace velmor
