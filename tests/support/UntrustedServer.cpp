/*
 * Runs a loopback TLS server with a key and certificate made afresh in memory for each instance.
 * The constructor installs the configuration before it listens, then counts handshakes as they
 * begin and answers what arrives over an encrypted socket.
 */
#include "tests/support/UntrustedServer.h"

#include <QSslKey>
#include <QSslServer>

#include <openssl/x509v3.h>

namespace velmor {
namespace {

// OpenSSL's i2d functions return the length when given no buffer. The second call writes and moves
// `out` past the end, so it gets a pointer of its own.
template <class T>
QByteArray Der(int (*encode)(const T*, unsigned char**), const T* object) {
    QByteArray bytes(encode(object, nullptr), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    encode(object, &out);
    return bytes;
}

QSslConfiguration SelfSigned() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());

    // Issuer and subject are the same name, which makes the certificate self-signed. Signing comes
    // last because the signature covers every field set before it.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Clients compare an IP address with the alternative names, not with the common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), address, -1);
    X509_EXTENSION_free(address);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(Der(i2d_X509, certificate.get()), QSsl::Der));
    configuration.setPrivateKey(QSslKey(Der(i2d_PrivateKey, key.get()), QSsl::Ec, QSsl::Der));
    // The server asks its clients for no certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

}  // namespace

UntrustedServer::UntrustedServer() : server(std::make_unique<QSslServer>()) {
    server->setSslConfiguration(SelfSigned());
    QObject::connect(server.get(), &QSslServer::startedEncryptionHandshake, [this](QSslSocket* socket) {
        // Counted at the start, so a client that then rejects the certificate counts too.
        ++handshakeCount;
        QObject::connect(socket, &QSslSocket::readyRead,
                         [socket] { socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"); });
    });
    // No port is given, so the system picks a free one, which `Url` reads back.
    server->listen(QHostAddress::LocalHost);
}

UntrustedServer::~UntrustedServer() = default;

QString UntrustedServer::Url(const QString& path) const {
    return QString("https://127.0.0.1:%1%2").arg(server->serverPort()).arg(path);
}

}  // namespace velmor
