#pragma once

#include "model/records/TTamvaleSchedule.h"
#include "model/types/TamvaleRound.h"
#include "platform/core/Log.h"
#include "server/ApiCommand.h"
#include "server/records/TamvaleApiType.h"

namespace velmor {

/// What the two rankings of a tournament share: they are one command on the wire, with different answers.
template <class T>
class TamvaleRankApiBase : public AuthenticateApiBase<T> {
protected:
    TamvaleRankApiBase(TamvaleApiType type, ApiId eventId, TamvaleRound round, const QString& storeId, int carId)
        : AuthenticateApiBase<T>("GetTamvaleRankList") {
        this->Parameter("type", type);
        this->Parameter("competition_id", eventId);
        this->Parameter("round_id", round);
        if (TTamvaleSchedule::IsQualifying(round) && carId < 0 && storeId.isEmpty())
            Log::Error("GetTamvaleRankListApi parameter error! storeId: {0}", storeId);
    }
};

}  // namespace velmor
