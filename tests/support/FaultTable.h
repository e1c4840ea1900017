#pragma once

#include "tests/support/Driver.h"

namespace velmor {

/// Walks a chapter of the tour once to learn its requests, and then again for each request and each `WireFault`. The
/// app must not crash, must leave a way on and must keep what it had stored.
///
/// Only a fixed sample of the table runs unless VELMOR_ALL_FAULTS is set, as scripts/faults does.
void RunFaultTable(const char* chapter, void (*walk)(Driver& app));

}  // namespace velmor
