#include "server/Api.h"

#include "framework/overlay/LoadingView.h"
#include "model/ServerTime.h"
#include "model/UserBasic.h"
#include "model/store/DatabaseModel.h"
#include "platform/core/Log.h"
#include "server/ApiClient.h"
#include "server/ApiErrors.h"
#include "server/Session.h"
#include "server/commands/GetAppConfigApi.h"
#include "server/commands/GetMstCompensationsApi.h"
#include "server/commands/GetMstRankingsApi.h"
#include "server/commands/GetMstTopicsApi.h"
#include "server/commands/LoginApi.h"

namespace velmor {
namespace {

using Response = ApiRequest::Response;

constexpr double SecondsBeforeMasterRefresh = 1;

/// Reports to `request` that a batch sent on its behalf has failed.
Response Fail(const ApiRequest& request, const ApiResponse<>& cause) {
    return request.OnReceiveResponse(request.CreateResponse(ApiErrors::CreateInFailureOf(cause)));
}

/// The last response that a command has received, and the command that met changed master data, if one did.
struct Delivery {
    Response last;
    const ApiRequest* outdated = nullptr;
};

Delivery NotifyResponses(const std::vector<Response>& responses, const ApiBatch& batch) {
    Delivery delivery;
    for (size_t i = 0; i < responses.size(); ++i) {
        const ApiRequest& request = batch.Requests()[i];
        if (responses[i]->status == StatusCode::MasterDataVersionUp) return {.outdated = &request};

        delivery.last = request.OnReceiveResponse(responses[i]);
        if (!delivery.last->Success()) break;
    }
    return delivery;
}

Task<Response> CallWithoutLogin(ApiBatch batch) {
    ApiEnvelope envelope(std::move(batch));
    while (true) {
        const Delivery delivery = NotifyResponses(co_await ApiClient::SendRequest(envelope), envelope.batch);
        if (!delivery.outdated) co_return delivery.last;

        Log::Info("<color=red>MasterData is updated.</color> Start to update master and retry api.");
        co_await Seconds(SecondsBeforeMasterRefresh);
        const auto refresh = co_await Api::GetAllMasterModels();
        if (!refresh.Success()) co_return Fail(*delivery.outdated, refresh);
        envelope.masterTimestamp = ModelBase::Timestamp();
    }
}

Task<Response> Send(ApiBatch batch) {
    if (batch.Requests().empty()) {
        co_await NextFrame();
        co_return std::make_shared<ApiResponse<>>(ApiResponse<>::CreateDummySuccessResponse());
    }
    if (batch.HasAuthenticateApi() && !Session::Exists()) {
        const auto login = co_await Api::Call(LoginApi{UserBasic::UniqueId()});
        if (!login.Success()) co_return Fail(batch.Requests().front(), login);
    }
    co_return co_await CallWithoutLogin(std::move(batch));
}

Task<Response> SendUnderOverlay(ApiBatch batch) {
    const auto overlay = LoadingView::Instance().ShowScoped(CanvasManager::Layer::Highest);
    co_return co_await Send(std::move(batch));
}

Routine Complete(Task<Response> sending, std::shared_ptr<detail::ApiProgress> progress) {
    progress->response = co_await std::move(sending);
    if (progress->completeCallback) progress->completeCallback(*progress->response);
}

}  // namespace

ApiState<> Api::GetAllMasterModels() {
    const auto stamp = [](const ApiResponse<MAppConfig>& response) {
        if (response.Success()) ModelBase::RaiseTimestamp(ServerTime::UnixTime());
    };
    return Call(GetMstTopicsApi{}, GetMstRankingsApi{}, GetMstCompensationsApi{}, GetAppConfigApi{}.Then(stamp));
}

std::shared_ptr<detail::ApiProgress> Api::Start(ApiBatch batch, Overlay overlay) {
    auto progress = std::make_shared<detail::ApiProgress>();
    auto sending = overlay == Overlay::Loading ? SendUnderOverlay(std::move(batch)) : Send(std::move(batch));
    ApiClient::Instance().Run(Complete(std::move(sending), progress));
    return progress;
}

}  // namespace velmor
