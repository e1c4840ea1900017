/*
 * Answers text-detection requests with a text set beforehand. Serve checks path, method, key,
 * content type and document in turn, and then wraps the current text in the service's response
 * format. The text starts as the spare card's printed code and changes through SetText; a mutex
 * guards it between the two.
 */
#include "standin/services/TextDetection.h"

#include <QImage>

#include "standin/http/Violation.h"
#include "standin/world/World.h"

namespace standin {
namespace {

void CheckDocument(const QByteArray& body) {
    try {
        // This has to be a copy: a reference would dangle once the parsed document is gone.
        const Json requests = Json::parse(body.begin(), body.end()).at("requests");
        const Json& features = requests.at(0).at("features");
        Violation::Unless(requests.size() == 1 && features.size() == 1, "one request with one feature is expected");
        Violation::Unless(
            features.at(0).at("type") == "TEXT_DETECTION" && features.at(0).at("maxResults").get<int>() > 0,
            "the feature must be TEXT_DETECTION with room for a result");

        // Without this option Qt would skip invalid characters instead of reporting them.
        const auto content = QByteArray::fromBase64Encoding(
            requests.at(0).at("image").at("content").get<QString>().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
        const bool isJpeg = content && content.decoded.startsWith("\xFF\xD8");
        // QImage also reads other formats, hence the test of the first two bytes before it.
        Violation::Unless(isJpeg && !QImage::fromData(*content).isNull(), "the content must be a JPEG in Base64");
    } catch (const Json::exception& error) {
        throw Violation(QString("the document is malformed: ") + error.what());
    }
}

}  // namespace

TextDetection::TextDetection(QString key) : key(std::move(key)), text(PrintedAccessCode() + '\n') {}

HttpResponse TextDetection::Serve(const QString& path, const HttpRequest& request) const {
    if (path != "v1/images:annotate") return HttpResponse::Error(404);
    Violation::Unless(request.method == "POST", "a picture must be posted");
    Violation::Unless(request.Parameter("key") == key, "the key is wrong");
    Violation::Unless(request.Header("Content-Type") == "application/json;", "Content-Type must be application/json;");
    CheckDocument(request.body);

    // Only `text` changes after construction, so the checks above need no lock.
    const std::scoped_lock lock(mutex);
    Json response = Json::object();
    // With an empty text the response stays an object without "textAnnotations".
    if (!text.isEmpty()) response["textAnnotations"].push_back({{"locale", "und"}, {"description", text}});
    const Json document{{"responses", Json::array({response})}};
    return HttpResponse::Of("application/json", QByteArray::fromStdString(document.dump(2)));
}

void TextDetection::SetText(const QString& found) {
    const std::scoped_lock lock(mutex);
    text = found;
}

QString TextDetection::PrintedAccessCode() {
    constexpr qsizetype GroupSize = 4;
    QString code = World::SpareAccessCode;
    // Works from the end so that an insertion does not shift the places still to come: twelve
    // digits get spaces at 8, then at 4. Stopping above 0 avoids a leading space.
    for (qsizetype at = code.size() - GroupSize; at > 0; at -= GroupSize) code.insert(at, ' ');
    return code;
}

}  // namespace standin
