/*
 * Hashes the UTF-8 form of a text, so that equal texts give the same digest everywhere.
 */
#include "framework/storage/Hash.h"

#include "platform/codec/Digest.h"

namespace velmor::Hash {

QString Generate(const QString& text) {
    return QString::fromLatin1(Digest::Sha1(text.toUtf8()).toHex());
}

QString GenerateSha512(const QString& text) {
    return QString::fromLatin1(Digest::Sha512(text.toUtf8()).toHex());
}

}  // namespace velmor::Hash
