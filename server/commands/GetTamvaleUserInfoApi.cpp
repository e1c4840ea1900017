#include "server/commands/GetTamvaleUserInfoApi.h"

#include "framework/text/Localize.h"

namespace velmor {

bool GetTamvaleUserInfoData::IsJoined(TamvaleRound round) const {
    switch (round) {
        case TamvaleRound::FirstRound: return status != TamvaleStatus::NotJoin;
        case TamvaleRound::SecondRound: return status > TamvaleStatus::FirstRoundDefeat;
        case TamvaleRound::RegionFinal:
            return status == TamvaleStatus::SecondRoundJoined || status > TamvaleStatus::SecondRoundDefeat;
        case TamvaleRound::Tamvale: return status == TamvaleStatus::TamvaleJoin;
    }
    return false;
}

bool GetTamvaleUserInfoData::IsRankingShowTarget(TamvaleRound round) const {
    if (round == TamvaleRound::FirstRound) return IsJoined(round);
    if (round == TamvaleRound::SecondRound) return IsJoiningStore() && status != TamvaleStatus::FirstRoundDefeat;
    return true;
}

QString GetTamvaleUserInfoData::NodataText(TamvaleRound round, const TTamvaleSchedule& schedule) const {
    if (status == TamvaleStatus::FirstRoundDefeat && round == TamvaleRound::SecondRound)
        return Localize("ranking_no_info_to_display_lose_first_round");
    if (status != TamvaleStatus::NotJoin || !TTamvaleSchedule::IsQualifying(round))
        return Localize("no_info_to_display");
    return schedule.status == TamvaleProgressStatus::FirstPeriodInSession
               ? Localize("ranking_no_info_to_display_encourage_entry")
               : Localize("ranking_no_info_to_display_no_enter");
}

GetTamvaleUserInfoData GetTamvaleUserInfoData::GetStubData() {
    return {.store_id = "store0001", .region_id = 1, .car_ids = {CarIds{1}}};
}

}  // namespace velmor
