/*
 * Runs all tests inside one TestProcess, created after GoogleMock has taken its own flags from the
 * arguments.
 */
#include <gmock/gmock.h>

#include "tests/support/TestProcess.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const velmor::TestProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
