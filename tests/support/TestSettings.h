#pragma once

#include "framework/config/Settings.h"
#include "tests/support/Sandbox.h"

namespace velmor {

/// Valid settings in English with the app's folders inside the sandbox. Their addresses lead to a closed loopback port.
Settings MakeTestSettings(const Sandbox& sandbox);

/// Installs the settings now and again after every `Restart()`.
void InstallTestSettings(Sandbox& sandbox, const Settings& settings);
void InstallTestSettings(Sandbox& sandbox);

}  // namespace velmor
