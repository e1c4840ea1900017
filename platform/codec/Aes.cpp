/*
 * Runs both directions of AES-CBC through one function that checks the sizes, picks the cipher and
 * reports failure as an empty optional. OpenSSL's error queue belongs to the thread, so the reason
 * is read from it before it is cleared.
 */
#include "platform/codec/Aes.h"

#include <openssl/err.h>

#include "platform/codec/OpenSsl.h"
#include "platform/core/Format.h"

namespace velmor::Aes {
namespace {

using namespace openssl;

/// The reason OpenSSL gives for its last error, or `fallback` when it gives none.
QString CipherReason(const char* fallback) {
    const unsigned long code = ERR_peek_last_error();
    if (code == 0) return fallback;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

std::optional<QByteArray> Transform(QByteArrayView input, QByteArrayView key, QByteArrayView iv, bool encrypt,
                                    QString* error) {
    const auto refuse = [error](const QString& reason) -> std::optional<QByteArray> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // The sizes are checked first because OpenSSL takes the key and IV as bare pointers and would
    // read past shorter buffers.
    if (!IsKeySize(key.size())) return refuse(Format("Specified key of {0} bytes is not a valid AES key", key.size()));
    if (iv.size() != BlockSize) return refuse(Format("Specified IV of {0} bytes is not one block", iv.size()));
    // The key's length alone selects the variant; after the check above, the last branch can only
    // mean 32 bytes.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                                                  : EVP_aes_256_cbc();
    const CipherContext context(EVP_CIPHER_CTX_new());
    std::optional<QByteArray> output;
    // The output stays empty if the context could not be made, its set-up fails or the run gives
    // none; all three end in the error path below.
    if (context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt) == 1)
        output = RunCipher(context, input);
    if (output) return output;

    const QString reason = CipherReason("The cipher refused its input");
    // An error left in the thread's queue would be taken for its own by the next TLS call.
    ERR_clear_error();
    return refuse(reason);
}

}  // namespace

std::optional<QByteArray> Encrypt(QByteArrayView plain, QByteArrayView key, QByteArrayView iv) {
    return Transform(plain, key, iv, true, nullptr);
}

std::optional<QByteArray> Decrypt(QByteArrayView cipher, QByteArrayView key, QByteArrayView iv, QString* error) {
    return Transform(cipher, key, iv, false, error);
}

}  // namespace velmor::Aes
