#pragma once

#include <optional>

#include <QByteArray>

/// Raw LZ4 blocks: no frame, so the original size travels apart from the block.
namespace velmor::Lz4 {

/// The most that a block may hold.
constexpr qsizetype MaxSize = 256 << 20;

/// The fast search; higher levels search longer for a smaller block of the same format.
constexpr int FastLevel = 0;

/// None when `bytes` exceeds `MaxSize`. A longer search over a mebibyte or more runs on several threads at once.
std::optional<QByteArray> Compress(QByteArrayView bytes, int level = FastLevel);

/// None unless `block` yields exactly `size` bytes. `size` may come from outside: one that is negative or beyond what
/// the block could hold is refused before anything is allocated.
std::optional<QByteArray> Decompress(QByteArrayView block, qint64 size);

}  // namespace velmor::Lz4
