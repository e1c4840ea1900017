#pragma once

#include <vector>

#include "server/ApiRequest.h"

namespace velmor {

/// Commands that travel in one request and are answered in their order, up to the first failure.
class ApiBatch {
public:
    ApiBatch() = default;

    template <std::derived_from<ApiRequest>... Commands>
    explicit ApiBatch(Commands... commands) {
        (Add(std::move(commands)), ...);
    }

    void Add(ApiRequest command) { requests.push_back(std::move(command)); }

    const std::vector<ApiRequest>& Requests() const { return requests; }
    bool HasAuthenticateApi() const;
    /// The body of the request.
    QByteArray ToJsonCommand() const;

private:
    std::vector<ApiRequest> requests;
};

}  // namespace velmor
