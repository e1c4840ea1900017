/*
 * Fetches one address with a single GET and returns the body; on failure it logs the network error
 * or status and reports whether the request was refused.
 */
#include "framework/loaders/Download.h"

#include "framework/config/BaseConfig.h"
#include "platform/core/Log.h"
#include "platform/device/HttpRequest.h"

namespace velmor {

Task<Downloaded> Download(QString url) {
    const HttpResponse response = co_await HttpRequest::Get(url, BaseConfig::ServerTimeout, {}, HttpReach::AnyWeb);
    if (response.IsSuccess()) co_return Downloaded{.body = response.body};

    Log::Warning("{0}", response.IsNetworkError() ? response.networkError : QString::number(response.status));
    co_return Downloaded{.isRefused = response.isRefused};
}

}  // namespace velmor
