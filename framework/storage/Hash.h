#pragma once

#include <QString>

/// Digests of a text's UTF-8 bytes, in lower-case hexadecimal.
namespace velmor::Hash {

/// SHA-1, 40 digits: turns any key or address into a safe file name.
QString Generate(const QString& text);
/// SHA-512, 128 digits.
QString GenerateSha512(const QString& text);

}  // namespace velmor::Hash
