#pragma once

#include "tests/support/Driver.h"

namespace velmor {

/// A walk through a part of the app that taps its way in from the start or the top page and takes a `Snapshot` of
/// every scene, tab and pop-up. It must work in either language. Each runs as the test "Tour.<name>".
struct TourChapter {
    using Walk = void (*)(Driver& app);

    TourChapter(const char* name, Walk walk);
    static const std::vector<TourChapter>& All();

    /// Takes the picture folder, the language and the window size from the environment, as scripts/tour sets them.
    void Run() const;

    const char* name;
    Walk walk;
};

}  // namespace velmor

#define TOUR(name)                                               \
    void Walk##name(velmor::Driver& app);                        \
    const velmor::TourChapter chapter##name(#name, &Walk##name); \
    TEST(Tour, name) {                                           \
        chapter##name.Run();                                     \
    }                                                            \
    void Walk##name(velmor::Driver& app)
