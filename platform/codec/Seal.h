#pragma once

#include <optional>

#include <QByteArray>

/// Authenticated encryption under a password: AES-256-GCM, with key and nonce drawn by HKDF-SHA-256 from the password
/// and a fresh salt. The derivation is fast on purpose, so the password must be a random secret, not one a person
/// chose.
namespace velmor::Seal {

/// The salt, the ciphertext and the tag. None when the password is empty or the system has no randomness.
std::optional<QByteArray> Close(QByteArrayView plain, QByteArrayView password);

/// None unless `sealed` is exactly what `Close` made under the same password.
std::optional<QByteArray> Open(QByteArrayView sealed, QByteArrayView password);

}  // namespace velmor::Seal
