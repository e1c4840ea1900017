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
    if (index < 0 || index >= std::ssize(lastRanks)) return {};
    return {index == 0 ? 1 : lastRanks[index - 1] + 1, lastRanks[index]};
}

QString FulltuneItemName(const TCar& car) {
    if (car.TuningPoint() > 30) return Localize("full_tune_a_item_name");
    return Localize(car.TuningPoint() > 20 ? "full_tune_b_item_name" : "full_tune_c_item_name");
}

QString LoseCancelItemName(const TCar& car) {
    if (car.PreviousConsecutiveWins() > 50) return Localize("lose_cancel_c_item_name");
    return Localize(car.PreviousConsecutiveWins() > 20 ? "lose_cancel_b_item_name" : "lose_cancel_a_item_name");
}

void OpenInquiryMail() {
    const QString player = UserBasic::InquiryId().isEmpty() ? "H-" + UserBasic::HumanId() : UserBasic::InquiryId();
    const DeviceInfo& device = DeviceInfo::Instance();
    Mail::Open(
        VelmorConfig::SupportMailAddress, Localize("inquiry_mail_subject"),
        LocalizeFormat("inquiry_mail_body", player, device.operatingSystem, device.model, BaseConfig::AppVersion));
}

}  // namespace velmor::VelmorUtil
