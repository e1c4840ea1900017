#pragma once

#include <QByteArray>

/// Message digests, as raw bytes.
namespace velmor::Digest {

QByteArray Sha1(QByteArrayView bytes);
QByteArray Sha512(QByteArrayView bytes);

}  // namespace velmor::Digest
