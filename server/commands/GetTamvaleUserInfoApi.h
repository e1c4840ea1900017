#pragma once

#include "model/records/TTamvaleSchedule.h"
#include "model/types/TamvaleRound.h"
#include "server/ApiCommand.h"

namespace velmor {

enum class TamvaleStatus {
    NotJoin,
    FirstRoundJoined,
    FirstRoundDefeat,
    SecondRoundJoined,
    SecondRoundDefeat,
    RegionFinalJoin,
    RegionFinalDefeat,
    TamvaleJoin
};

struct CarIds {
    int car_id = 0;
    VELMOR_FIELDS(car_id)
};

struct GetTamvaleUserInfoData {
    TamvaleStatus status = TamvaleStatus::NotJoin;
    /// The store that the player competes for.
    QString store_id;
    int region_id = 0;
    OptionalList<CarIds> car_ids;
    VELMOR_FIELDS(status, store_id, region_id, car_ids)

    bool IsJoined(TamvaleRound round) const;
    bool IsJoiningStore() const { return !store_id.isEmpty(); }
    /// Whether the player has a ranking to look at in that round.
    bool IsRankingShowTarget(TamvaleRound round) const;
    /// What a ranking with nothing to show says.
    QString NodataText(TamvaleRound round, const TTamvaleSchedule& schedule) const;

    static GetTamvaleUserInfoData GetStubData();
};

/// Reads the player's progress in one tournament.
class GetTamvaleUserInfoApi : public AuthenticateApiBase<GetTamvaleUserInfoData> {
public:
    explicit GetTamvaleUserInfoApi(ApiId competitionId) : AuthenticateApiBase("GetTamvaleUserInfo") {
        Parameter("competition_id", competitionId);
    }
};

}  // namespace velmor
