/*
 * Stores the received lottery after comparing its id with the one remembered in UserBasic.
 */
#include "server/commands/GetMstScratchApi.h"

#include "model/ServerTime.h"
#include "model/UserBasic.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

void Store(MScratch& lottery) {
    const int id = static_cast<int>(lottery.id);
    // Read before SetCurrentScratchId overwrites it. A remembered id of 0 never counts as a
    // change: 0 then 8 gives false, 7 then 8 gives true.
    const int previousId = UserBasic::CurrentScratchId();
    lottery.updated = previousId != 0 && previousId != id;
    // The flag has to be set by now, so that the stored row carries it.
    MScratch::ReplaceAll(lottery);
    Log::Info("scratch id: {0}, pre scratch id: {1}, updated: {2}", lottery.id, previousId, lottery.updated);
    UserBasic::SetCurrentScratchId(id);
    MScratch::SetTimestamp(ServerTime::UnixTime());
}

}  // namespace

GetMstScratchApi::GetMstScratchApi() : MasterApiBase("GetMstScratch", MScratch::GetTimestamp()) {
    OnData(Store);
}

}  // namespace velmor
