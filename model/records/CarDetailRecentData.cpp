/*
 * Turns the distance to a rival into a text and a colour, and sorts a battle's rivals by it. The
 * sign decides throughout: positive means that the player was ahead.
 */
#include "model/records/CarDetailRecentData.h"

#include "framework/text/Localize.h"
#include "model/store/ListQueries.h"

namespace velmor {

QString CarDetailRecentCarData::GetDifferenceOnApp() const {
    constexpr double DecisiveMetres = 100;
    // Dividing by a double keeps the millimetres: 1500 gives "1.500m".
    const double metres = difference / 1000.0;
    if (metres >= DecisiveMetres) return Localize("victory");
    if (metres <= -DecisiveMetres) return Localize("complete_defeat");
    return Format("{0:F3}m", metres);
}

Color CarDetailRecentCarData::GetDifferenceBgColor() const {
    constexpr Color Blue = Color::Rgb(100, 135, 219);
    constexpr Color Yellow = Color::Rgb(253, 178, 0);
    constexpr Color Red = Color::Rgb(232, 67, 72);
    // Yellow is for an exact tie only; 1 mm either way already gives red or blue.
    if (difference == 0) return Yellow;
    return difference > 0 ? Red : Blue;
}

OptionalList<CarDetailRecentCarData> CarDetailRecentData::GetCarsSortByDifference() const {
    // Negative distances come first, so the rivals who beat the player by most lead the list. The
    // stored order stays as it was.
    return OrderBy(cars, &CarDetailRecentCarData::difference);
}

}  // namespace velmor
