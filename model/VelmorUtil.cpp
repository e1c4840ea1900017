/*
 * Turns ranking filter choices, a car's grades and the player's details into ready values: rank
 * ranges, localised item names and a prefilled support mail. It keeps no state; each call reads
 * the shared configuration, the user record or the car passed in.
 */
#include "model/VelmorUtil.h"

#include "framework/config/BaseConfig.h"
#include "framework/config/VelmorConfig.h"
#include "framework/text/Localize.h"
#include "framework/util/Mail.h"
#include "model/UserBasic.h"
#include "model/records/TCar.h"
#include "platform/device/DeviceInfo.h"

namespace velmor::VelmorUtil {

RankWindow RankingScope(RankingType type, int index) {
    std::span<const int> lastRanks;
    if (type == RankingType::Timeattack) lastRanks = VelmorConfig::timeAttackRankOffset;
    if (type == RankingType::GhostCompetition) lastRanks = VelmorConfig::competitionRankOffset;
    // A type without offsets leaves the span empty, so every index falls back to ranks 1 to 1.
    if (index < 0 || index >= std::ssize(lastRanks)) return {};
    // The table holds only last ranks, so a window starts one after the previous end: with ends
    // 100 and 500, index 1 gives 101 to 500.
    return {index == 0 ? 1 : lastRanks[index - 1] + 1, lastRanks[index]};
}

QString FulltuneItemName(const TCar& car) {
    return Localize(Format("full_tune_{0}_item_name", car.FulltuneGrade()));
}

QString LoseCancelItemName(const TCar& car) {
    return Localize(Format("lose_cancel_{0}_item_name", car.LoseCancelGrade()));
}

void OpenInquiryMail() {
    const QString player = UserBasic::InquiryId().isEmpty() ? "H-" + UserBasic::HumanId() : UserBasic::InquiryId();
    const DeviceInfo& device = DeviceInfo::Instance();
    Mail::Open(
        VelmorConfig::SupportMailAddress, Localize("inquiry_mail_subject"),
        LocalizeFormat("inquiry_mail_body", player, device.operatingSystem, device.model, BaseConfig::AppVersion));
}

}  // namespace velmor::VelmorUtil
