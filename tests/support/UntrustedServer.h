#pragma once

#include <memory>

#include <QString>

class QSslServer;

namespace velmor {

/// An HTTPS server on loopback whose only fault is that its certificate is self-signed. A client that accepts the
/// certificate gets HTTP 503.
class UntrustedServer {
public:
    UntrustedServer();
    ~UntrustedServer();

    QString Url(const QString& path) const;
    int HandshakeCount() const { return handshakeCount; }

private:
    int handshakeCount = 0;
    std::unique_ptr<QSslServer> server;
};

}  // namespace velmor
