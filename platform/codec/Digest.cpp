/*
 * Computes both digests through one helper that throws if OpenSSL fails, so a caller never gets a
 * half-filled result.
 */
#include "platform/codec/Digest.h"

#include <stdexcept>

#include "platform/codec/OpenSsl.h"

namespace velmor::Digest {
namespace {

QByteArray Compute(const EVP_MD* algorithm, QByteArrayView bytes) {
    // Sized by the algorithm, 20 bytes for SHA-1 and 64 for SHA-512; `EVP_Digest` overwrites them
    // all.
    QByteArray digest(EVP_MD_get_size(algorithm), Qt::Uninitialized);
    if (EVP_Digest(bytes.data(), bytes.size(), openssl::Out(digest), nullptr, algorithm, nullptr) != 1)
        throw std::runtime_error("OpenSSL cannot compute a digest");
    return digest;
}

}  // namespace

QByteArray Sha1(QByteArrayView bytes) {
    return Compute(EVP_sha1(), bytes);
}

QByteArray Sha512(QByteArrayView bytes) {
    return Compute(EVP_sha512(), bytes);
}

}  // namespace velmor::Digest
