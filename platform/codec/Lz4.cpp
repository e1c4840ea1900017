#include "platform/codec/Lz4.h"

#include <algorithm>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <lz4.h>
#include <lz4hc.h>

namespace velmor::Lz4 {
namespace {

/// Each further byte of a match's length stands for at most this many.
constexpr qint64 MaxRatio = 255;
/// How far back a match may reach.
constexpr qsizetype Window = 64 << 10;
/// A longer search takes its bytes in parts of this size, each on a thread of its own.
constexpr qsizetype PartSize = 512 << 10;
constexpr unsigned MaxThreads = 8;
/// The length of a block's sequence is a nibble of its token, and then bytes of 255 while it goes on.
constexpr int LongLength = 15;

using Bytes = std::span<const char>;

/// One sequence of a block: literals to copy, and unless it is the block's last, a match to repeat.
struct Sequence {
    Bytes literals;
    /// The offset and the bytes of the match's length: empty for the last sequence.
    Bytes match;
    int matchNibble = 0;
};

/// The sequence that begins at `at` in a block that this module made, which it trusts to be well formed.
Sequence SequenceAt(Bytes block, size_t at) {
    const auto token = static_cast<unsigned char>(block[at++]);
    size_t literals = token >> 4;
    if (literals == LongLength)
        for (unsigned char more = 255; more == 255; literals += more) more = static_cast<unsigned char>(block[at++]);
    Sequence sequence{.literals = block.subspan(at, literals), .matchNibble = token & 15};
    at += literals;
    if (at == block.size()) return sequence;
    const size_t matchStart = at;
    at += 2;
    if (sequence.matchNibble == LongLength)
        for (unsigned char more = 255; more == 255;) more = static_cast<unsigned char>(block[at++]);
    sequence.match = block.subspan(matchStart, at - matchStart);
    return sequence;
}

/// Where the sequence after `sequence` begins.
size_t After(Bytes block, const Sequence& sequence) {
    const Bytes last = sequence.match.empty() ? sequence.literals : sequence.match;
    return size_t(last.data() + last.size() - block.data());
}

/// Where a block's last sequence, the one without a match, begins.
size_t LastSequence(Bytes block) {
    size_t at = 0;
    for (size_t next = 0; next < block.size(); next = After(block, SequenceAt(block, next))) at = next;
    return at;
}

/// Appends a sequence whose literals are `carried` followed by `sequence`'s own.
void Emit(QByteArray& out, const QByteArray& carried, const Sequence& sequence) {
    const size_t literals = size_t(carried.size()) + sequence.literals.size();
    const int nibble = int(std::min<size_t>(literals, LongLength));
    out += char(nibble << 4 | sequence.matchNibble);
    if (nibble == LongLength) {
        size_t rest = literals - LongLength;
        for (; rest >= 255; rest -= 255) out += char(255);
        out += char(rest);
    }
    out += carried;
    out.append(sequence.literals.data(), qsizetype(sequence.literals.size()));
    out.append(sequence.match.data(), qsizetype(sequence.match.size()));
}

/// Compresses `part` as the rest of a block whose bytes so far lie just before it in memory.
QByteArray CompressPart(const char* start, Bytes part, int level) {
    const auto stream =
        std::unique_ptr<LZ4_streamHC_t, decltype(&LZ4_freeStreamHC)>(LZ4_createStreamHC(), LZ4_freeStreamHC);
    if (!stream) return {};
    LZ4_resetStreamHC_fast(stream.get(), level);
    const qsizetype before = std::min<qsizetype>(Window, part.data() - start);
    LZ4_loadDictHC(stream.get(), part.data() - before, int(before));
    QByteArray block(LZ4_compressBound(int(part.size())), Qt::Uninitialized);
    const int size =
        LZ4_compress_HC_continue(stream.get(), part.data(), block.data(), int(part.size()), int(block.size()));
    block.truncate(std::max(size, 0));
    return block;
}

/// A block of the same format as one search over all of `bytes` makes, from parts searched at once. A part sees the
/// window before it, as the single search would; only the few bytes at the end of each part, which a block may not
/// match, are left as literals. The parts' blocks are joined by carrying each one's closing literals into the next
/// one's first sequence.
std::optional<QByteArray> CompressInParts(QByteArrayView bytes, int level, int parts) {
    std::vector<QByteArray> blocks(static_cast<size_t>(parts));
    std::vector<std::thread> threads;
    const qsizetype partSize = (bytes.size() + parts - 1) / parts;
    for (int index = 0; index < parts; ++index) {
        const qsizetype from = index * partSize;
        const Bytes part(bytes.data() + from, size_t(std::min(partSize, bytes.size() - from)));
        threads.emplace_back([&, index, part] { blocks[size_t(index)] = CompressPart(bytes.data(), part, level); });
    }
    for (std::thread& thread : threads) thread.join();

    QByteArray joined;
    joined.reserve(LZ4_compressBound(int(bytes.size())));
    QByteArray carried;
    for (const QByteArray& compressed : blocks) {
        if (compressed.isEmpty()) return std::nullopt;
        const Bytes block(compressed.data(), size_t(compressed.size()));
        const size_t last = LastSequence(block);
        size_t from = 0;
        if (!carried.isEmpty() && last > 0) {
            const Sequence first = SequenceAt(block, 0);
            Emit(joined, carried, first);
            carried.clear();
            from = After(block, first);
        }
        joined.append(block.data() + from, qsizetype(last - from));
        const Sequence closing = SequenceAt(block, last);
        carried.append(closing.literals.data(), qsizetype(closing.literals.size()));
    }
    Emit(joined, carried, {});
    return joined;
}

}  // namespace

std::optional<QByteArray> Compress(QByteArrayView bytes, int level) {
    if (bytes.size() > MaxSize) return std::nullopt;
    const auto parts = int(
        std::min<qsizetype>({bytes.size() / PartSize, std::max(1u, std::thread::hardware_concurrency()), MaxThreads}));
    if (level != FastLevel && parts > 1) return CompressInParts(bytes, level, parts);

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
