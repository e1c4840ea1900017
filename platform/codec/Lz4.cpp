#include "platform/codec/Lz4.h"

#include <lz4.h>
#include <lz4hc.h>

namespace velmor::Lz4 {
namespace {

/// Each further byte of a match's length stands for at most this many.
constexpr qint64 MaxRatio = 255;

}  // namespace

std::optional<QByteArray> Compress(QByteArrayView bytes, int level) {
    if (bytes.size() > MaxSize) return std::nullopt;
    QByteArray block(LZ4_compressBound(int(bytes.size())), Qt::Uninitialized);
    const int size = level == FastLevel
                         ? LZ4_compress_default(bytes.data(), block.data(), int(bytes.size()), int(block.size()))
                         : LZ4_compress_HC(bytes.data(), block.data(), int(bytes.size()), int(block.size()), level);
    if (size <= 0) return std::nullopt;
    block.truncate(size);
    return block;
}

std::optional<QByteArray> Decompress(QByteArrayView block, qint64 size) {
    if (block.isEmpty() || block.size() > LZ4_COMPRESSBOUND(MaxSize)) return std::nullopt;
    if (size < 0 || size > MaxSize || size > block.size() * MaxRatio) return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    if (LZ4_decompress_safe(block.data(), bytes.data(), int(block.size()), int(size)) != size) return std::nullopt;
    return bytes;
}

}  // namespace velmor::Lz4
