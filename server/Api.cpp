#include "server/Api.h"

#include "framework/overlay/LoadingView.h"
#include "model/ServerTime.h"
#include "model/UserBasic.h"
#include "model/store/DatabaseModel.h"
#include "platform/core/AppWide.h"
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

struct RefreshStarter {
    std::function<void(Routine)> start;
};

/// A batch from its start to its final response. The routines that carry it hand it on: the scene's client sends it,
/// and the application controller refreshes the master data for it. When the last of them ends without completing
/// it, as a scene change ends the client's, the batch is abandoned: its overlay closes and it never completes.
struct Flight {
    ~Flight() {
        if (!progress->response) progress->isAbandoned = true;
    }

    /// Closes the overlay before whoever waits goes on.
    void Complete(Response response) {
        overlay = {};
        progress->response = std::move(response);
        if (progress->completeCallback) progress->completeCallback(*progress->response);
    }

    std::shared_ptr<detail::ApiProgress> progress = std::make_shared<detail::ApiProgress>();
    LoadingView::Scope overlay;
    /// Made once the session is there.
    std::optional<ApiEnvelope> envelope;
};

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

Routine UpdateMasterDataAndRetry(std::shared_ptr<Flight> flight, const ApiRequest* outdated);

/// After each delivery: a batch that met changed master data waits for the refresh and its resend; any other is
/// complete.
void OnApiComplete(std::shared_ptr<Flight> flight, const Delivery& delivery) {
    if (delivery.outdated)
        AppWide<RefreshStarter>().start(UpdateMasterDataAndRetry(std::move(flight), delivery.outdated));
    else
        flight->Complete(delivery.last);
}

/// One send of the batch through the client of the current scene, and the delivery of its responses.
Routine SendRequest(std::shared_ptr<Flight> flight) {
    const Delivery delivery =
        NotifyResponses(co_await ApiClient::StartSendRequest(*flight->envelope), flight->envelope->batch);
    OnApiComplete(std::move(flight), delivery);
}

/// Sends the batch again, with a new time query, through the client of the scene that is current by now.
void Retry(std::shared_ptr<Flight> flight) {
    ApiClient::Instance().Run(SendRequest(std::move(flight)));
}

/// Outlives the scene that sent the batch, so that a scene change during the wait or the refresh loses neither the
/// refresh nor the resend. A refresh that a scene change has ended goes out again.
Routine UpdateMasterDataAndRetry(std::shared_ptr<Flight> flight, const ApiRequest* outdated) {
    Log::Info("<color=red>MasterData is updated.</color> Start to update master and retry api.");
    co_await Seconds(SecondsBeforeMasterRefresh);
    auto refresh = Api::GetAllMasterModels();
    while (true) {
        co_await Until([&] { return !refresh.IsWaiting() || refresh.IsAbandoned(); });
        if (!refresh.IsAbandoned()) break;
        refresh = Api::GetAllMasterModels();
    }

    if (!refresh.Result().Success()) {
        flight->Complete(Fail(*outdated, refresh.Result()));
        co_return;
    }
    flight->envelope->masterTimestamp = ModelBase::Timestamp();
    // A scene that is about to go would take the resend with it.
    co_await Until([] { return !Engine::Instance().IsSceneChangePending(); });
    Retry(std::move(flight));
}

Routine CallWithoutLogin(std::shared_ptr<Flight> flight, ApiBatch batch) {
    flight->envelope.emplace(std::move(batch));
    co_await SendRequest(std::move(flight));
}

Routine Send(std::shared_ptr<Flight> flight, ApiBatch batch) {
    if (batch.Requests().empty()) {
        co_await NextFrame();
        flight->Complete(std::make_shared<ApiResponse<>>(ApiResponse<>::CreateDummySuccessResponse()));
        co_return;
    }
    if (batch.HasAuthenticateApi() && !Session::Exists()) {
        const auto login = co_await Api::Call(LoginApi{UserBasic::UniqueId()});
        if (!login.Success()) {
            flight->Complete(Fail(batch.Requests().front(), login));
            co_return;
        }
    }
    co_await CallWithoutLogin(std::move(flight), std::move(batch));
}

}  // namespace

ApiState<> Api::GetAllMasterModels() {
    const auto stamp = [](const ApiResponse<MAppConfig>& response) {
        if (response.Success()) ModelBase::RaiseTimestamp(ServerTime::UnixTime());
    };
    return Call(GetMstTopicsApi{}, GetMstRankingsApi{}, GetMstCompensationsApi{}, GetAppConfigApi{}.Then(stamp));
}

void Api::OnMasterDataUpdated(std::function<void(Routine)> startRefresh) {
    AppWide<RefreshStarter>().start = std::move(startRefresh);
}

std::shared_ptr<detail::ApiProgress> Api::Start(ApiBatch batch, Overlay overlay) {
    auto flight = std::make_shared<Flight>();
    auto progress = flight->progress;
    if (overlay == Overlay::Loading)
        flight->overlay = LoadingView::Instance().ShowScoped(CanvasManager::Layer::Highest);
    ApiClient::Instance().Run(Send(std::move(flight), std::move(batch)));
    return progress;
}

}  // namespace velmor
