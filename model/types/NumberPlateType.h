#pragma once

#include <QString>

namespace velmor {

/// The colour of a car's number plate.
enum class NumberPlateType { White, Green, Yellow };

namespace NumberPlateTypeExt {

/// The initial of the colour, as the plates' pictures are named; for an unknown one, the start of its number.
inline QString FirstCharactor(NumberPlateType type) {
    switch (type) {
        case NumberPlateType::White: return "W";
        case NumberPlateType::Green: return "G";
        case NumberPlateType::Yellow: return "Y";
    }
    return QString::number(static_cast<int>(type)).left(1);
}

}  // namespace NumberPlateTypeExt

}  // namespace velmor
