/*
 * Packs and unpacks blocks behind a length stored in seven-bit groups, lowest first, where a set
 * top bit says that another group follows.
 */
#include "platform/codec/Binary.h"

namespace velmor {
namespace {

constexpr int GroupBits = 7;
constexpr int MoreGroups = 1 << GroupBits;
constexpr int MaxGroups = 5;

}  // namespace

void BinaryWriter::Block(QByteArrayView block) {
    qsizetype size = block.size();
    // A size of 300 goes out as 0xAC, 0x02: its low seven bits with the top bit set, then 2.
    for (; size >= MoreGroups; size >>= GroupBits) Integer(quint8(size | MoreGroups));
    Integer(quint8(size));
    bytes.append(block);
}

QByteArray BinaryReader::Block() {
    qint64 size = 0;
    for (int group = 0; group < MaxGroups; ++group) {
        const auto byte = Integer<quint8>();
        // Five groups carry up to 35 bits, so the sum needs 64.
        size |= qint64(byte % MoreGroups) << (group * GroupBits);
        if (byte < MoreGroups) return Take(size).toByteArray();
    }
    throw BinaryError("A length in the data is malformed.");
}

QByteArrayView BinaryReader::Take(qint64 size) {
    if (size > rest.size()) throw BinaryError("The data ends too early.");
    const QByteArrayView taken = rest.first(size);
    rest = rest.sliced(size);
    return taken;
}

}  // namespace velmor
