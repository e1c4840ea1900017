#pragma once

#include <map>

#include <QByteArray>
#include <QString>

namespace standin {

struct HeaderNameOrder {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// Header values by name; names are compared without regard to case.
using Headers = std::map<QString, QString, HeaderNameOrder>;

struct HttpRequest {
    QString method;
    /// The path and the query, exactly as they were sent.
    QString address;
    /// The decoded path.
    QString path;
    /// The decoded members of the query and of a posted form.
    std::map<QString, QString> parameters;
    Headers headers;
    QByteArray body;

    /// Empty when absent.
    QString Header(const QString& name) const { return headers.contains(name) ? headers.at(name) : QString(); }
    /// Empty when absent.
    QString Parameter(const QString& name) const { return parameters.contains(name) ? parameters.at(name) : QString(); }
};

struct HttpResponse {
    int status = 200;
    Headers headers;
    QByteArray body;

    static HttpResponse Of(const QString& contentType, const QByteArray& body) {
        return {.headers = {{"Content-Type", contentType}}, .body = body};
    }
    static HttpResponse Error(int status) { return {.status = status}; }
    static HttpResponse Redirect(const QString& address) { return {.status = 303, .headers = {{"Location", address}}}; }
};

}  // namespace standin
