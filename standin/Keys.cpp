/*
 * Derives every key from one seed by hashing the seed followed by a purpose text, so the same seed
 * gives the same keys in every run.
 */
#include "standin/Keys.h"

#include "platform/codec/Digest.h"

namespace standin {
namespace {

// SHA-512 yields 64 bytes, so `size` must not exceed 64.
QByteArray Derive(const QByteArray& seed, const char* purpose, qsizetype size) {
    return velmor::Digest::Sha512(seed + purpose).first(size);
}

}  // namespace

Keys::Keys(const QByteArray& seed)
    : initialKey(Derive(seed, "initial key", 16)),
      initialIV(Derive(seed, "initial IV", 16)),
      fileKey(Derive(seed, "file key", 16)),
      fileIV(Derive(seed, "file IV", 16)),
      signUpSecret(Derive(seed, "sign-up", 32).toHex()),
      savePassword(Derive(seed, "save files", 16).toHex()),
      textDetectionKey(Derive(seed, "text detection", 20).toHex()) {}

}  // namespace standin
