#include "platform/codec/Aes.h"

#include <openssl/err.h>

#include "platform/codec/OpenSsl.h"

namespace velmor::Aes {
namespace {

using namespace openssl;

std::optional<QByteArray> Transform(QByteArrayView input, QByteArrayView key, QByteArrayView iv, bool encrypt) {
    if (!IsKeySize(key.size()) || iv.size() != BlockSize) return std::nullopt;
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                                                  : EVP_aes_256_cbc();
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt) != 1)
        return std::nullopt;
    auto output = RunCipher(context, input);
    // An error left in the thread's queue would be taken for its own by the next TLS call.
    if (!output) ERR_clear_error();
    return output;
}

}  // namespace

std::optional<QByteArray> Encrypt(QByteArrayView plain, QByteArrayView key, QByteArrayView iv) {
    return Transform(plain, key, iv, true);
}

std::optional<QByteArray> Decrypt(QByteArrayView cipher, QByteArrayView key, QByteArrayView iv) {
    return Transform(cipher, key, iv, false);
}

}  // namespace velmor::Aes
