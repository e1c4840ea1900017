/*
 * Runs one HTTP transfer on Qt's network classes and lets a caller wait for it frame by frame. Get
 * and Post build a Transfer, whose constructor checks the address and the headers and then starts
 * the request on an app-wide manager. Qt's signals lead to Follow for a redirect and to Finish at
 * the end; the response is filled there or in Fail, and Release then ends the wait. The time-out
 * is checked only inside keepWaiting, so it takes effect only while somebody polls.
 */
#include "platform/device/HttpRequest.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

#include "platform/core/AppWide.h"
#include "platform/core/Clock.h"
#include "platform/engine/PendingWork.h"

namespace velmor {
namespace {

// One redirect more ends the transfer with Qt's TooManyRedirectsError, which IsAnswered treats as
// no answer.
constexpr int MaxRedirects = 8;

bool IsLoopback(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool IsAllowed(const QUrl& url, HttpReach reach) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    // QUrl keeps the scheme in lower case, so an address typed with HTTPS matches too.
    if (url.scheme() == "https") return true;
    return url.scheme() == "http" && (reach == HttpReach::AnyWeb || IsLoopback(url.host()));
}

class SystemProxyExceptForLoopback : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        // A proxy on another machine would take a loopback address for its own, so these requests
        // go direct.
        if (IsLoopback(query.peerHostName())) return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

/// Shared by all transfers, so that connections are reused.
struct Network {
    // The manager takes ownership of the factory.
    Network() { manager.setProxyFactory(new SystemProxyExceptForLoopback); }

    QNetworkAccessManager manager;
};

/// A request body that can be sent only once. When a connection closes before the answer begins, Qt rewinds the body
/// and quietly sends the request again, although the server may have carried it out. Refused that, it reports an error.
class SingleUseBody : public QIODevice {
public:
    explicit SingleUseBody(QByteArray bytes) : bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes.size(); }
    // Only a step back is refused. A seek to 0 still succeeds before the first read, but fails
    // once bytes have been taken, which is what stops a resend.
    bool seek(qint64 position) override { return position >= pos() && QIODevice::seek(position); }

private:
    // QIODevice moves pos() on after each call, so this only copies. With 10 bytes, pos() at 8 and
    // room for 4, it hands over 2.
    qint64 readData(char* data, qint64 room) override {
        const qint64 count = std::min(room, size() - pos());
        std::copy_n(bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray bytes;
};

QNetworkReply* PostOnce(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray& bytes) {
    auto* body = new SingleUseBody(bytes);
    QNetworkReply* reply = manager.post(request, body);
    // The manager does not own the body, which must live as long as the reply reads from it; as
    // its child it is deleted with it.
    body->setParent(reply);
    return reply;
}

/// Qt reports an error status as an error too, but there the server did answer.
bool IsAnswered(QNetworkReply::NetworkError error, int status) {
    if (error == QNetworkReply::NoError) return status > 0;
    // Connection and proxy errors have lower codes than ContentAccessDenied. A 404 thus counts as
    // answered, while a connection that breaks in the middle of a 500 page does not.
    return status >= 400 && error >= QNetworkReply::ContentAccessDenied;
}

}  // namespace

// The signal handlers capture this, so a Transfer must stay at one address; HttpRequest holds it
// by pointer and can still be moved. While the request is under way, pending has a value.
class HttpRequest::Transfer {
public:
    /// Posts `body` when there is one.
    Transfer(const QUrl& url, const QByteArray* body, double timeoutSeconds, const std::vector<HttpHeader>& headers,
             HttpReach reach)
        : reach(reach), deadline(Clock::Time() + timeoutSeconds) {
        // Stands for both refusals below; only the branch that starts the request takes it back.
        response.isRefused = true;
        if (!IsAllowed(url, reach)) {
            Fail(reach == HttpReach::AnyWeb ? "The address is not a web address"
                                            : "The address is not a secure web address");
        } else if (!std::ranges::all_of(headers, IsValidHeaderValue, &HttpHeader::value)) {
            Fail("A request header is malformed");
        } else {
            response.isRefused = false;
            Start(url, body, headers);
        }
    }

    ~Transfer() { Release(); }

    bool KeepWaiting() {
        if (pending && Clock::Time() >= deadline) Fail("Request timeout");
        return pending || Clock::FrameCount() == startFrame;
    }

    HttpResponse response;

private:
    void Start(const QUrl& url, const QByteArray* body, const std::vector<HttpHeader>& headers) {
        QNetworkRequest request(url);
        // With this policy Qt holds each redirect until redirectAllowed is emitted, which gives
        // Follow the chance to check every hop against the same reach as the first address.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        // The manager is shared, so a reply's cookies are not stored where later transfers would
        // send them.
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setMaximumRedirectsAllowed(MaxRedirects);
        for (const auto& [name, value] : headers) request.setRawHeader(name, value);

        auto& manager = AppWide<Network>().manager;
        pending.emplace();
        reply = body ? PostOnce(manager, request, *body) : manager.get(request);
        QObject::connect(reply, &QNetworkReply::redirected, &listener, [this](const QUrl& target) { Follow(target); });
        QObject::connect(reply, &QNetworkReply::finished, &listener, [this] { Finish(); });
    }

    void Follow(const QUrl& target) {
        if (IsAllowed(target, reach))
            Q_EMIT reply->redirectAllowed();
        else
            Fail("Redirected to an address that is not a secure web address");
    }

    void Finish() {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!IsAnswered(reply->error(), status)) {
            // Qt's own error texts quote the address, whose query may hold a key.
            const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
            Fail(QString("Network error: ") + name);
            return;
        }
        // Everything is copied out before Release, which lets go of the reply.
        response.status = status;
        response.url = reply->url().toString(QUrl::FullyEncoded);
        for (const auto& [name, value] : reply->rawHeaderPairs()) response.headers.push_back({name, value});
        response.body = reply->readAll();
        Release();
    }

    // Leaves status at 0 and the body empty, since only a finished answer fills them.
    void Fail(const QString& reason) {
        response.networkError = reason;
        Release();
    }

    // May run more than once: after the first time there is no reply left. The order matters,
    // because abort() emits finished at once and, with the listener still connected, would run
    // Finish on a transfer that has already ended. The reply is deleted later, as this can run
    // inside one of its own signals.
    void Release() {
        pending.reset();
        if (!reply) return;
        reply->disconnect(&listener);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }

    const HttpReach reach;
    const qint64 startFrame = Clock::FrameCount();
    const double deadline;
    std::optional<PendingWork> pending;
    QPointer<QNetworkReply> reply;
    QObject listener;
};

QByteArray HttpResponse::Header(QByteArrayView name) const {
    for (const auto& header : headers)
        if (header.name.compare(name, Qt::CaseInsensitive) == 0) return header.value;
    return {};
}

HttpRequest HttpRequest::Get(const QString& url, double timeoutSeconds, const std::vector<HttpHeader>& headers,
                             HttpReach reach) {
    return HttpRequest(std::make_unique<Transfer>(QUrl(url), nullptr, timeoutSeconds, headers, reach));
}

HttpRequest HttpRequest::Post(const QString& url, const QByteArray& body, double timeoutSeconds,
                              const std::vector<HttpHeader>& headers) {
    // The pointer to body is used only during construction; SingleUseBody keeps its own
    // QByteArray.
    return HttpRequest(
        std::make_unique<Transfer>(QUrl(url), &body, timeoutSeconds, headers, HttpReach::SecureOrLoopback));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}
// Defaulted here because deleting a Transfer needs its full definition.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

// A request that has been moved from holds no transfer, so neither this nor Result may be called
// on it.
bool HttpRequest::keepWaiting() const {
    return transfer->KeepWaiting();
}

const HttpResponse& HttpRequest::Result() const {
    return transfer->response;
}

bool HttpRequest::IsValidHeaderValue(QByteArrayView text) {
    // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and
    // count as control characters. Line breaks and tabs are refused.
    return std::ranges::none_of(text, [](unsigned char code) { return code < ' ' || code == 0x7F; });
}

}  // namespace velmor
