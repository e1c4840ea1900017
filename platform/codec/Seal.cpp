/*
 * Seals bytes under a password and opens them again. Sealed data is 32 bytes of salt, then the
 * ciphertext, then a 16-byte tag. Both directions pass through StartCipher, which has Derive turn
 * password and salt into key and nonce, and then through RunCipher. The nonce is not stored,
 * because the salt in front is enough to derive it again.
 */
#include "platform/codec/Seal.h"

#include <openssl/err.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include "platform/codec/OpenSsl.h"

namespace velmor::Seal {
namespace {

using namespace openssl;

// Both sides cut the data by these sizes, so changing one makes everything sealed before
// unreadable.
constexpr int SaltSize = 32;
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

/// The key followed by the nonce.
std::optional<QByteArray> Derive(QByteArrayView password, QByteArrayView salt) {
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr), &EVP_PKEY_CTX_free);
    // One derivation yields 44 bytes: 0 to 31 are the key, 32 to 43 the nonce. A new salt changes
    // both.
    QByteArray secret(KeySize + NonceSize, Qt::Uninitialized);
    size_t size = secret.size();
    const bool derived = !password.isEmpty() && context && EVP_PKEY_derive_init(context.get()) == 1 &&
                         EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) == 1 &&
                         EVP_PKEY_CTX_set1_hkdf_salt(context.get(), In(salt), int(salt.size())) == 1 &&
                         EVP_PKEY_CTX_set1_hkdf_key(context.get(), In(password), int(password.size())) == 1 &&
                         EVP_PKEY_derive(context.get(), Out(secret), &size) == 1;
    return derived ? std::optional(secret) : std::nullopt;
}

CipherContext StartCipher(QByteArrayView password, QByteArrayView salt, bool encrypt) {
    const auto secret = Derive(password, salt);
    CipherContext context(EVP_CIPHER_CTX_new());
    // 12 bytes is OpenSSL's default nonce length for GCM, so none is set; another NonceSize would
    // need a call for it.
    if (!secret || !context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, In(*secret), In(*secret) + KeySize, encrypt) != 1)
        return nullptr;
    return context;
}

/// An error left in the thread's queue would be taken for its own by the next TLS call.
std::nullopt_t Failed() {
    ERR_clear_error();
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> Close(QByteArrayView plain, QByteArrayView password) {
    QByteArray salt(SaltSize, Qt::Uninitialized);
    if (RAND_bytes(Out(salt), SaltSize) != 1) return Failed();
    const CipherContext context = StartCipher(password, salt, true);
    if (!context) return Failed();

    const auto cipher = RunCipher(context, plain);
    QByteArray tag(TagSize, Qt::Uninitialized);
    // GCM has its tag only once encryption is finished, hence after RunCipher.
    if (!cipher || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1) return Failed();
    return salt + *cipher + tag;
}

std::optional<QByteArray> Open(QByteArrayView sealed, QByteArrayView password) {
    // 48 bytes is what an empty text seals to; with fewer, the slices below would reach outside
    // the data.
    if (sealed.size() < SaltSize + TagSize) return std::nullopt;
    QByteArray tag = sealed.last(TagSize).toByteArray();
    const CipherContext context = StartCipher(password, sealed.first(SaltSize), false);
    // The expected tag must be set before decryption finishes, which is when GCM compares it.
    if (!context || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1) return Failed();

    auto plain = RunCipher(context, sealed.sliced(SaltSize).chopped(TagSize));
    if (!plain) return Failed();
    return plain;
}

}  // namespace velmor::Seal
