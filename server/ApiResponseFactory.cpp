/*
 * Decodes an answer in two stages. The first decrypts and decompresses the body, takes the header
 * stamps and checks the encoding; a failure there leaves no text for the batch. The second pairs
 * the lines of the text with the commands by position, where a failure costs only the command
 * concerned. Both report failure by return value, as the exceptions raised inside are caught here.
 */
#include "server/ApiResponseFactory.h"

#include "framework/config/BaseConfig.h"
#include "framework/config/VelmorConfig.h"
#include "framework/loaders/AssetBundleLoader.h"
#include "model/ServerTime.h"
#include "platform/codec/Lz4.h"
#include "platform/core/Log.h"
#include "server/ApiErrors.h"
#include "server/Session.h"

namespace velmor::ApiResponseFactory {
namespace {

// Raised by the helpers below and caught in `PreDecodeResponse`, which logs the reason and returns
// none.
class UndecodableAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Number>
std::optional<Number> OptionalHeader(const HttpResponse& answer, const char* name) {
    const QByteArray text = answer.Header(name);
    if (text.isEmpty()) return std::nullopt;

    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    // A value outside the target type is refused, not truncated: 2147483648 is malformed for an
    // `int` header.
    if (!isNumber || !std::in_range<Number>(number)) throw UndecodableAnswer(std::string(name) + " is malformed");
    return static_cast<Number>(number);
}

template <class Number>
Number RequiredHeader(const HttpResponse& answer, const char* name) {
    if (const auto number = OptionalHeader<Number>(answer, name)) return *number;
    throw UndecodableAnswer(std::string(name) + " is missing");
}

/// The block of text, or none with the reason in `failure`; empty for an empty body, which is no cipher error.
std::optional<QByteArray> Unpack(const HttpResponse& answer, const Decryptor& decryptor, QString& failure) {
    auto bytes = BaseConfig::EnableApiEncryption() ? decryptor.Decrypt(answer.body, &failure) : answer.body;
    if (!bytes || !BaseConfig::EnableApiCompression()) return bytes;

    // A missing or malformed size raises at once and skips the second key, which could not change
    // a header.
    const int size = RequiredHeader<int>(answer, "X-Response-Json-Size");
    Log::Info("uncompressedSize={0}byte", size);
    auto text = Lz4::Decompress(*bytes, size);
    if (!text) failure = "The block does not decompress to the announced size";
    return text;
}

/// A server that has lost the session answers with the initial key. Now and then the wrong key gets past the padding,
/// so a block that does not decompress earns the second attempt too.
QByteArray UnpackWithEitherKey(const HttpResponse& answer, const Decryptor& decryptor) {
    QString failure;
    if (const auto text = Unpack(answer, decryptor, failure)) return *text;
    // No text and no reason means an empty body, so another key is pointless.
    if (failure.isEmpty()) throw UndecodableAnswer("it is empty");

    Log::Warning("{0}", failure);
    if (const auto text = Unpack(answer, Session::DefaultDecryptor(), failure)) return *text;
    throw UndecodableAnswer(failure.toStdString());
}

// Called only after unpacking succeeds, so a body that neither key opens leaves clock and versions
// untouched. Without `X-Timestamp` the whole answer is rejected.
void TakeStamps(const HttpResponse& answer) {
    const auto now = RequiredHeader<qint64>(answer, "X-Timestamp");
    ServerTime::SetServerTime(now);
    AssetBundleLoader::SetServerTime(now);
    if (const auto version = OptionalHeader<int>(answer, "X-Latest-Client-Version"))
        VelmorConfig::SetLatestVersion(*version);
    if (const auto timestamp = OptionalHeader<qint64>(answer, "X-Resource-Last-Modified"))
        AssetBundleLoader::SetLatestAssetDatabaseTimestamp(*timestamp);
}

ApiRequest::Response CreateFromJson(const QByteArray& line, const ApiRequest& request) {
    try {
        const JsonDocument document(line);
        const JsonValue data = document.Root().Member("data");
        ApiResponse<> outcome;
        Json::Read(document.Root(), outcome);
        if constexpr (BaseConfig::DebugApiStatusCode > 0) {
            outcome.status = BaseConfig::DebugApiStatusCode;
            outcome.error = BaseConfig::DebugApiErrorCode;
            // `SetApiErrorInfo` skips a response that has a message, so the server's text must go
            // for the forced code to get its own.
            outcome.message.clear();
        }
        ApiErrors::SetApiErrorInfo(outcome);
        // Stays inside the `try` because reading the record can raise `JsonError` too. A failed
        // outcome ignores `data`, which keeps its record blank.
        return outcome.Success() ? request.ReadResponse(outcome, data) : request.CreateResponse(outcome);
    } catch (const JsonError& error) {
        Log::Error("The answer to {0} cannot be read: {1}", request.Name(), error.what());
        return request.CreateResponse(ApiErrors::CreateInDataCorruption());
    }
}

/// The lines of the text, empty ones among them; none for an empty text.
QByteArrayList ParseResultJsons(const QByteArray& text) {
    // Splitting an empty text would give one empty line, not none.
    return text.isEmpty() ? QByteArrayList() : text.split('\n');
}

}  // namespace

std::optional<QByteArray> PreDecodeResponse(const HttpResponse& answer, const Decryptor& decryptor) {
    Log::Info("response data size={0}byte", answer.body.size());
    try {
        QByteArray text = UnpackWithEitherKey(answer, decryptor);
        TakeStamps(answer);
        // Checked on the whole text, so one bad byte fails every command of the batch.
        if (!text.isValidUtf8()) throw UndecodableAnswer("it is not UTF-8");
        return text;
    } catch (const UndecodableAnswer& error) {
        Log::Error("The answer cannot be decoded: {0}", error.what());
        return std::nullopt;
    }
}

// The server stops at the first failure, so fewer lines than commands is normal. With three
// commands and a failure in the second, two lines arrive and the third command is read from an
// empty text, which gives it the data corruption error.
std::vector<ApiRequest::Response> CreateResponse(const QByteArray& text, const ApiBatch& batch) {
    const QByteArrayList lines = ParseResultJsons(text);
    const auto& requests = batch.Requests();
    std::vector<ApiRequest::Response> responses;
    for (size_t i = 0; i < requests.size(); ++i)
        responses.push_back(
            CreateFromJson(qsizetype(i) < lines.size() ? lines[qsizetype(i)] : QByteArray(), requests[i]));
    if (std::ssize(requests) < lines.size()) Log::Error("Respons jsons count > Excepted responses count");
    return responses;
}

// Each command makes its own object, since the record type behind the shared base differs between
// commands.
std::vector<ApiRequest::Response> Create(const ApiResponse<>& failure, const ApiBatch& batch) {
    std::vector<ApiRequest::Response> responses;
    for (const auto& request : batch.Requests()) responses.push_back(request.CreateResponse(failure));
    return responses;
}

}  // namespace velmor::ApiResponseFactory
