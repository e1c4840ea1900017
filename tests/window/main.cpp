#include <cstdio>

#include <gmock/gmock.h>

#include "tests/support/TestProcess.h"
#include "tests/window/VirtualDisplay.h"

/// The tests that only a real window shows: an X server of their own, and the desktop's own renderer.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const velmor::VirtualDisplay display;
    if (!display.Error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(display.Error()));
        return 1;
    }
    const velmor::TestProcess process(argc, argv, velmor::Application::Display::Desktop);
    return RUN_ALL_TESTS();
}
