/*
 * Sends one batch as a single HTTP POST and turns whatever comes back into responses. The envelope
 * fixes the body and the session values when it is built, the sender posts them, and the answer
 * then passes a network check, a status check and decoding in that order. Every path ends in the
 * response factory with the same batch, so responses match commands by position. Handlers and
 * callbacks do not run here.
 */
#include "server/ApiClient.h"

#include "framework/config/BaseConfig.h"
#include "framework/loaders/AssetBundleLoader.h"
#include "framework/util/DebugEx.h"
#include "framework/util/UrlUtil.h"
#include "model/store/DatabaseModel.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "server/ApiErrors.h"
#include "server/ApiResponseFactory.h"
#include "server/Session.h"

namespace velmor {
namespace {

/// The time keeps caches on the way from answering for the server.
QString TimedAddress() {
    return UrlUtil::AppendParam(BaseConfig::ApiServer(), "t", QString::number(Clock::ToTicks(Clock::Now())));
}

/// Those of every batch, whatever its commands.
void SetFixedRequestHeaders(std::vector<HttpHeader>& headers) {
    if (BaseConfig::DisableDbServerCache) headers.push_back({"X-Ignore-Response-Cache", "true"});
    for (const auto& [name, value] : BaseConfig::FixedRequestHeaders)
        headers.push_back({name.toUtf8(), value.toUtf8()});
    headers.push_back({"Content-Type", "application/json"});
}

std::vector<HttpHeader> HeadersOf(const ApiEnvelope& envelope) {
    std::vector<HttpHeader> headers;
    SetFixedRequestHeaders(headers);
    headers.push_back({"X-Client-Version", QByteArray::number(BaseConfig::AppVersion)});
    headers.push_back({"X-Platform", "android"});
    // One session command is enough for the whole batch to carry these headers; a batch of plain
    // commands goes without them.
    if (envelope.batch.HasAuthenticateApi()) {
        headers.push_back({"X-Session-Id", envelope.sessionId.toUtf8()});
        headers.push_back({"X-Mst-If-Modified-Since", QByteArray::number(envelope.masterTimestamp)});
        headers.push_back({"X-Resource-If-Modified-Since", QByteArray::number(envelope.assetDatabaseTimestamp)});
    }
    return headers;
}

std::vector<ApiRequest::Response> ResponsesOf(const HttpResponse& answer, const ApiEnvelope& envelope) {
    if (answer.IsNetworkError()) {
        Log::Error("{0}", answer.networkError);
        return ApiResponseFactory::Create(ApiErrors::CreateInHttpError(), envelope.batch);
    }
    if (answer.IsHttpError()) {
        Log::Error("HTTP {0}", answer.status);
        return ApiResponseFactory::Create(ApiErrors::CreateInHttpStatusError(answer.status), envelope.batch);
    }
    // Only an answer past both checks gets here, so error answers never set the server time. An
    // undecodable text fails every command, an unreadable line just its own.
    const auto text = ApiResponseFactory::PreDecodeResponse(answer, envelope.decryptor);
    return text ? ApiResponseFactory::CreateResponse(*text, envelope.batch)
                : ApiResponseFactory::Create(ApiErrors::CreateInDataCorruption(), envelope.batch);
}

}  // namespace

// `batch` is declared before `sendData`, so it is already filled when the body is built from it;
// the declarations must keep that order.
ApiEnvelope::ApiEnvelope(ApiBatch commands) : batch(std::move(commands)), sendData(batch.ToJsonCommand()) {
    if (!batch.HasAuthenticateApi()) return;

    sessionId = Session::ID();
    masterTimestamp = ModelBase::Timestamp();
    assetDatabaseTimestamp = AssetBundleLoader::CurrentAssetDatabaseTimestamp();
    decryptor = Session::SessionDecryptor();
}

// The envelope is taken by value because the coroutine still reads it after it resumes, when a
// caller's object could be gone.
Task<std::vector<ApiRequest::Response>> ApiClient::StartSendRequest(ApiEnvelope envelope) {
    if (BaseConfig::DebugApiRandomFail && Random::Range(0, 10) > 3) {
        // Waiting a frame keeps the simulated failure asynchronous like a real answer.
        co_await NextFrame();
        co_return ApiResponseFactory::Create(ApiErrors::CreateInHttpError(), envelope.batch);
    }

    DebugEx::Log("start request");
    const HttpResponse answer =
        co_await HttpRequest::Post(TimedAddress(), envelope.sendData, BaseConfig::ServerTimeout, HeadersOf(envelope));
    if (BaseConfig::ApiDebugWait > 0) co_await Seconds(BaseConfig::ApiDebugWait);
    co_return ResponsesOf(answer, envelope);
}

}  // namespace velmor
