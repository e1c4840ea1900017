#pragma once

#include <optional>

#include <QTemporaryDir>

#include "platform/engine/Application.h"

namespace velmor {

/// The process of a test, tour or benchmark: off screen, and away from the user's own folders.
class TestProcess {
public:
    TestProcess(int& argc, char** argv);

private:
    QTemporaryDir home;
    std::optional<Application> application;
};

}  // namespace velmor
