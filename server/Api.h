#pragma once

#include "platform/engine/Routine.h"
#include "server/ApiBatch.h"
#include "server/ApiCommand.h"
#include "server/ApiState.h"

namespace velmor {

/// How screens talk to the game server.
///
///     const auto friends = co_await Api::CallWithLoading(GetFriendListApi{});  // ApiResponse<GetFriendListData>
///     const auto last = co_await Api::Call(GetUserStatusApi{}, GetTimelineApi{}.Then({this, &Top::ShowTimeline}));
///     Api::Call(EndScratchApi{id}).Complete({this, &Card::OnEnded});
///
/// A batch that needs the session logs in first when there is none, and one that meets changed master data refreshes
/// it and goes out again. Every failure arrives as a response; nothing is raised.
class Api {
public:
    template <class T>
    static ApiState<T> Call(ApiCommand<T> command) {
        return ApiState<T>(Start(ApiBatch(std::move(command)), Overlay::None));
    }

    template <std::derived_from<ApiRequest>... More>
    static ApiState<> Call(ApiRequest first, ApiRequest second, More... more) {
        return Call(ApiBatch(std::move(first), std::move(second), std::move(more)...));
    }

    /// An empty batch succeeds without a request.
    static ApiState<> Call(ApiBatch batch) { return ApiState<>(Start(std::move(batch), Overlay::None)); }

    /// `Call` under the loading overlay, which is closed before whoever waits goes on, or when the batch is abandoned.
    template <class T>
    static ApiState<T> CallWithLoading(ApiCommand<T> command) {
        return ApiState<T>(Start(ApiBatch(std::move(command)), Overlay::Loading));
    }

    template <std::derived_from<ApiRequest>... More>
    static ApiState<> CallWithLoading(ApiRequest first, ApiRequest second, More... more) {
        return CallWithLoading(ApiBatch(std::move(first), std::move(second), std::move(more)...));
    }

    static ApiState<> CallWithLoading(ApiBatch batch) { return ApiState<>(Start(std::move(batch), Overlay::Loading)); }

    /// Refreshes the news, the ranking master, the mile events and the app configuration.
    static ApiState<> GetAllMasterModels();

    /// Sets what starts the master refresh that a batch needs when it meets changed master data: a routine that must
    /// outlive scene changes, or the batch would be lost with the scene that sent it, update commands and all. The app
    /// does this once, at its start.
    static void OnMasterDataUpdated(std::function<void(Routine)> startRefresh);

private:
    enum class Overlay { None, Loading };

    static std::shared_ptr<detail::ApiProgress> Start(ApiBatch batch, Overlay overlay);
};

}  // namespace velmor
