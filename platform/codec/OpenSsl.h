#pragma once

#include <memory>
#include <optional>

#include <QByteArray>

#include <openssl/evp.h>

/// What the codecs built on OpenSSL share; for their source files only.
namespace velmor::openssl {

struct FreeCipherContext {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeCipherContext>;

/// OpenSSL counts bytes in an `int`.
constexpr qsizetype MaxSize = 1 << 30;

inline const unsigned char* In(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* Out(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Runs `input` through an initialised cipher to its end; none when the cipher rejects it.
inline std::optional<QByteArray> RunCipher(const CipherContext& context, QByteArrayView input) {
    if (input.size() > MaxSize) return std::nullopt;
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    int body = 0;
    int tail = 0;
    if (!input.isEmpty() && EVP_CipherUpdate(context.get(), Out(output), &body, In(input), int(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
    output.truncate(body + tail);
    return output;
}

}  // namespace velmor::openssl
