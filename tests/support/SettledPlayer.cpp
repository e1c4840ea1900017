/*
 * Turns a rig into the phone of a preset player by storing the account, running login batches one
 * after another and then setting local flags. A batch that fails stops the setup with an
 * exception. The request log is emptied last, so a test counts only its own requests.
 */
#include "tests/support/SettledPlayer.h"

#include "framework/app/LifeCycleEvent.h"
#include "model/UserBasic.h"
#include "model/master/LocalDatabase.h"
#include "server/Api.h"
#include "server/commands/GetLicenseMaterialsApi.h"
#include "server/commands/GetScratchStatusApi.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {
namespace {

void Finish(Rig& rig, const ApiState<>& batch) {
    // The result is read only once the batch is over; running out of time throws the same error as
    // a failed batch.
    if (!rig.StepUntil([&] { return !batch.IsWaiting(); }) || !batch.Result().Success())
        throw std::runtime_error("The preset account could not log in");
}

}  // namespace

void BecomeSettledPlayer(Rig& rig, Rig::Preset preset) {
    UserBasic::SetVelmorK7THandover(true);
    UserBasic::SetUniqueId(rig.UniqueId(preset));
    LocalDatabase::CreateAllLocalDatabase();
    Finish(rig, Api::Call(GetLicenseMaterialsApi{}, GetScratchStatusApi{}));
    // By the second status no card counts as new.
    Finish(rig, Api::Call(GetScratchStatusApi{}, GetUserStatusApi{}));
    Finish(rig, Api::GetAllMasterModels());

    UserBasic::SetLastCheckPresentApiDate();
    UserBasic::SetIsPlayVisibilitySet(true);
    UserBasic::SaveTamvaleMessage(std::numeric_limits<int>::max(), TamvaleNews::Message::TamvaleResult);
    LifeCycleEvent::Instance().isQuestionnaireAnswerLater = true;
    rig.server.ClearRequests();
}

}  // namespace velmor
