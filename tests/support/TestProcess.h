#pragma once

#include <optional>

#include <QTemporaryDir>

#include "platform/engine/Application.h"

namespace velmor {

/// The process of a test, tour or benchmark: off screen unless asked otherwise, and away from the user's own folders.
class TestProcess {
public:
    TestProcess(int& argc, char** argv, Application::Display display = Application::Display::OffScreen);

private:
    QTemporaryDir home;
    std::optional<Application> application;
};

}  // namespace velmor
