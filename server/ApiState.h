#pragma once

#include <memory>

#include "platform/engine/Callback.h"
#include "server/ApiResponse.h"

namespace velmor {

namespace detail {

/// What a batch's routine shares with those who wait for it.
struct ApiProgress {
    /// Null until the batch is complete.
    std::shared_ptr<const ApiResponse<>> response;
    std::function<void(const ApiResponse<>&)> completeCallback;
    /// Set when a scene change has ended the batch: it will never complete.
    bool isAbandoned = false;
};

}  // namespace detail

/// A batch under way. Await it for its final response, attach a callback, or drop it: the batch goes on regardless.
/// It completes in a later frame than the call, and never when a scene load replaces the scene that sent it.
template <class T = void>
class ApiState {
public:
    explicit ApiState(std::shared_ptr<detail::ApiProgress> progress) : progress(std::move(progress)) {}

    bool keepWaiting() const { return !progress->response; }
    bool IsWaiting() const { return keepWaiting(); }
    /// Whether a scene change has ended the batch, which then waits for ever.
    bool IsAbandoned() const { return progress->isAbandoned; }
    /// The last response handed out, so the failing one if any failed. Only for a complete batch.
    const ApiResponse<T>& Result() const { return static_cast<const ApiResponse<T>&>(*progress->response); }

    /// Sets what receives the final response.
    ApiState Complete(Callback<const ApiResponse<T>&> callback) const {
        progress->completeCallback = [callback = std::move(callback)](const ApiResponse<>& response) {
            callback(static_cast<const ApiResponse<T>&>(response));
        };
        return *this;
    }

private:
    std::shared_ptr<detail::ApiProgress> progress;
};

}  // namespace velmor
