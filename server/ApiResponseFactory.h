#pragma once

#include "platform/device/HttpRequest.h"
#include "server/ApiBatch.h"
#include "server/Decryptor.h"

/// Turns the server's answer, an encrypted and compressed block of one JSON line per command, into responses.
namespace velmor::ApiResponseFactory {

/// The text of the answer, or none when it cannot be decoded. Takes the server's time, newest app version and newest
/// asset database from the headers on the way.
std::optional<QByteArray> PreDecodeResponse(const HttpResponse& answer, const Decryptor& decryptor);

/// One response for each command of `batch`. A line that is missing or cannot be read is error 20000 for its command.
std::vector<ApiRequest::Response> CreateResponse(const QByteArray& text, const ApiBatch& batch);

/// The same failure for each command of `batch`.
std::vector<ApiRequest::Response> Create(const ApiResponse<>& failure, const ApiBatch& batch);

}  // namespace velmor::ApiResponseFactory
