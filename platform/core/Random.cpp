/*
 * Draws from one app-wide generator, so a reset also ends the effect of Seed.
 */
#include "platform/core/Random.h"

#include <QRandomGenerator>

#include "platform/core/AppWide.h"

namespace velmor::Random {
namespace {

struct Source {
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
};

}  // namespace

int Range(int min, int end) {
    // In 64 bits the span between two distant ints cannot overflow.
    return end <= min ? min : static_cast<int>(AppWide<Source>().generator.bounded(qint64{min}, qint64{end}));
}

void Seed(quint32 seed) {
    AppWide<Source>().generator.seed(seed);
}

}  // namespace velmor::Random
