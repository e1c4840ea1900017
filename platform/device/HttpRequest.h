#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

namespace velmor {

struct HttpHeader {
    QByteArray name;
    QByteArray value;
};

/// How a transfer ended.
struct HttpResponse {
    /// Why no whole answer came: no connection, an untrusted certificate, a time-out. Never quotes the address.
    QString networkError;
    /// 0 after a network error.
    int status = 0;
    std::vector<HttpHeader> headers;
    QByteArray body;
    /// The address that answered, after any redirects.
    QString url;
    /// Nothing was sent: the address or a header was refused as it stands, so trying again cannot help.
    bool isRefused = false;

    bool IsNetworkError() const { return !networkError.isEmpty(); }
    bool IsHttpError() const { return status >= 400; }
    bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }
    /// The header of that name in any case; empty when there is none.
    QByteArray Header(QByteArrayView name) const;
};

/// Which addresses a transfer may reach, also through a redirect.
enum class HttpReach {
    /// https anywhere, plain http to loopback hosts only: the services that the settings name.
    SecureOrLoopback,
    /// http or https anywhere: files at the addresses that a server hands out.
    AnyWeb,
};

/// One transfer, under way from construction and aborted when dropped.
///
///     const HttpResponse response = co_await HttpRequest::Get(url, 60);
///
/// Certificates are checked, and unless asked otherwise plain http reaches loopback addresses only. The time-out
/// covers the whole transfer and runs on frame time.
class HttpRequest {
public:
    static HttpRequest Get(const QString& url, double timeoutSeconds, const std::vector<HttpHeader>& headers = {},
                           HttpReach reach = HttpReach::SecureOrLoopback);
    /// Sends the body at most once: a lost connection, or a redirect that asks for it again, is a network error.
    static HttpRequest Post(const QString& url, const QByteArray& body, double timeoutSeconds,
                            const std::vector<HttpHeader>& headers = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// True at least until the next frame, even for a request that is refused outright.
    bool keepWaiting() const;
    /// Meaningful once the wait is over.
    const HttpResponse& Result() const;

    /// Whether `text` can be a header's value without starting another header.
    static bool IsValidHeaderValue(QByteArrayView text);

private:
    class Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace velmor
