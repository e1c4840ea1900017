#pragma once

#include <mutex>

#include "standin/http/HttpMessage.h"

namespace standin {

/// The text-detection service. It checks the form of a request and answers with a set text: it reads no picture.
class TextDetection {
public:
    explicit TextDetection(QString key);

    /// `path` counts from the service's base. Raises `Violation`.
    HttpResponse Serve(const QString& path, const HttpRequest& request) const;
    /// Empty: nothing is found.
    void SetText(const QString& found);

    /// The spare card's access code, as it is printed on the card.
    static QString PrintedAccessCode();

private:
    const QString key;
    mutable std::mutex mutex;
    QString text;
};

}  // namespace standin
