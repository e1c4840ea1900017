/*
 * Splits a count into emblem rows: 12,345 sets 1, 2, 3 and 45, the last row taking tens and ones
 * together.
 */
#include "screens/garage/CarDetailCounterPopup.h"

#include "screens/garage/DetailFormat.h"

namespace velmor {

void CarDetailCounterPopup::Initialize(int count) {
    total.SetText(FormatCount(count));
    parentMillion.Set("count", count / 10'000 % 10);
    parentThousand.Set("count", count / 1000 % 10);
    parentHundred.Set("count", count / 100 % 10);
    parentOne.Set("count", count % 100);
}

}  // namespace velmor
