/*
 * Sends a picture to the Google Cloud Vision service for text detection and reduces the answer to
 * its digits. The structs mirror the nested JSON of the request and of the answer, so their fields
 * keep the service's spelling. The routine builds the request, awaits the post and parses the
 * body. A failed exchange or an unreadable body gives no value, while a picture without text gives
 * an empty string, so a caller can tell the two apart.
 */
#include "server/ImageToCloudVisionApi.h"

#include "framework/config/BaseConfig.h"
#include "framework/config/VelmorConfig.h"
#include "platform/codec/Json.h"
#include "platform/core/Log.h"
#include "platform/device/HttpRequest.h"

namespace velmor::ImageToCloudVisionApi {
namespace {

struct Image {
    QString content;
    VELMOR_FIELDS(content)
};

/// The service's kinds of detection, by their published numbers, and the names by which a request asks for them.
enum class FeatureType {
    TYPE_UNSPECIFIED,
    FACE_DETECTION,
    LANDMARK_DETECTION,
    LOGO_DETECTION,
    LABEL_DETECTION,
    TEXT_DETECTION,
    SAFE_SEARCH_DETECTION,
    IMAGE_PROPERTIES,
};
// Indexed by the value of `FeatureType`, so both lists must keep the same order: TEXT_DETECTION is
// 5 and picks the sixth name.
constexpr std::array FeatureTypeNames{"TYPE_UNSPECIFIED",      "FACE_DETECTION",  "LANDMARK_DETECTION",
                                      "LOGO_DETECTION",        "LABEL_DETECTION", "TEXT_DETECTION",
                                      "SAFE_SEARCH_DETECTION", "IMAGE_PROPERTIES"};

struct Feature {
    QString type = FeatureTypeNames[static_cast<size_t>(FeatureType::TEXT_DETECTION)];
    int maxResults = 10;
    VELMOR_FIELDS(type, maxResults)
};

struct AnnotateImageRequest {
    Image image;
    std::vector<Feature> features{Feature{}};
    VELMOR_FIELDS(image, features)
};

struct AnnotateImageRequests {
    std::vector<AnnotateImageRequest> requests;
    VELMOR_FIELDS(requests)
};

struct EntityAnnotation {
    QString description;
    VELMOR_FIELDS(description)
};

struct AnnotateImageResponse {
    /// The first holds the whole text, the others its words.
    std::vector<EntityAnnotation> textAnnotations;
    VELMOR_FIELDS(textAnnotations)
};

struct AnnotateImageResponses {
    std::vector<AnnotateImageResponse> responses;
    VELMOR_FIELDS(responses)
};

QString OnAnnotateImageResponses(const AnnotateImageResponses& answer) {
    // Both lists are tested before `front()`, which must not be called on an empty one.
    if (answer.responses.empty() || answer.responses.front().textAnnotations.empty()) return {};
    QString text = answer.responses.front().textAnnotations.front().description;
    // Compares with the ASCII digits because `QChar::isDigit` would also keep those of other
    // scripts. "AB 12-34" becomes "1234".
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

}  // namespace

Task<std::optional<QString>> GetVisionFromImages(QByteArray jpeg) {
    // JSON cannot carry raw bytes, hence the Base64 text. It is pure ASCII, so the Latin-1
    // conversion loses nothing.
    const AnnotateImageRequests document{{{.image = {QString::fromLatin1(jpeg.toBase64())}}}};
    const HttpResponse response = co_await HttpRequest::Post(
        VelmorConfig::GoogleVisionApiUrl() + VelmorConfig::GoogleCloudPratformApiKey(), Json::Serialize(document),
        BaseConfig::ServerTimeout, {{"Content-Type", "application/json;"}});
    if (!response.IsSuccess()) {
        Log::Error("Text detection failed with status {0}. {1}", response.status, response.networkError);
        co_return std::nullopt;
    }

    try {
        co_return OnAnnotateImageResponses(Json::Parse<AnnotateImageResponses>(response.body));
    } catch (const JsonError&) {
        Log::Error("Text detection gave an answer that cannot be read");
        co_return std::nullopt;
    }
}

}  // namespace velmor::ImageToCloudVisionApi
