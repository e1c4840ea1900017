#pragma once

#include "tests/support/Driver.h"
#include "tests/support/FaultTable.h"

namespace velmor {

/// Takes the picture folder, the language and the window size from the environment, as scripts/tour sets them.
void RunTourChapter(void (*walk)(Driver& app));

}  // namespace velmor

/// A chapter of the tour: a walk through a part of the app that taps its way in from the start or the top page and
/// takes a `Snapshot` of every scene, tab and pop-up. It must work in either language. It runs as the test
/// "Tour.<name>", and with faults on the wire as "Faults.<name>".
#define TOUR(name)                                 \
    void Walk##name(velmor::Driver& app);          \
    TEST(Tour, name) {                             \
        velmor::RunTourChapter(&Walk##name);       \
    }                                              \
    TEST(Faults, name) {                           \
        velmor::RunFaultTable(#name, &Walk##name); \
    }                                              \
    void Walk##name(velmor::Driver& app)
