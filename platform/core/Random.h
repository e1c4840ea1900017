#pragma once

#include <QtGlobal>

/// The app's random source, for looks and games; never for secrets.
namespace velmor::Random {

/// A uniform draw from `min` up to but without `end`; `min` when that range is empty.
int Range(int min, int end);

/// Makes the draws of the rest of this run repeatable.
void Seed(quint32 seed);

}  // namespace velmor::Random
