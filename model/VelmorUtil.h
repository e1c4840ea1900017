#pragma once

#include "framework/util/VelmorUtil.h"
#include "model/types/RankingType.h"

namespace velmor {
struct TCar;
}

/// The product's utilities that need the player's records.
namespace velmor::VelmorUtil {

struct RankWindow {
    int startRank = 1;
    int endRank = 1;

    bool operator==(const RankWindow&) const = default;
};

/// The ranks of a ranking filter's choice; 1 to 1 when that ranking has no such choice.
RankWindow RankingScope(RankingType type, int index);

/// The localised names of the shop's grades that apply to a car.
QString FulltuneItemName(const TCar& car);
QString LoseCancelItemName(const TCar& car);

/// Starts a mail to the support desk that says who the player is and what they play on.
void OpenInquiryMail();

}  // namespace velmor::VelmorUtil
