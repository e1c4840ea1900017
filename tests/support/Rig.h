#pragma once

#include "framework/config/Settings.h"
#include "standin/Server.h"
#include "tests/support/Sandbox.h"

namespace velmor {

/// A sandbox with a stand-in of its own, on the sandbox's clock, and the settings that lead the app to it.
///
///     Rig rig;
///     rig.LogIn();
///     rig.server.On("GetCarList").Once().Fail(503);
///     ...
///     EXPECT_EQ(rig.server.Count("GetCarList"), 2);
///
/// Delays and stalls pass in frame time. A request that breaks the protocol fails the test, unless it was taken with
/// `server.TakeViolations()`. Settings are installed again by `Restart()`; chain to `onRestart`, do not replace it.
class Rig : public Sandbox {
public:
    enum class Language { English, Japanese };
    using Preset = standin::Preset;

    explicit Rig(Language language = Language::English);
    ~Rig() override;

    /// Changes the settings, for this run and those after a restart.
    void Configure(const std::function<void(Settings&)>& change);

    standin::World& World() { return server.GetWorld(); }
    QString UniqueId(Preset preset = Preset::Veteran) { return World().UniqueId(preset); }

    standin::Server server;

private:
    Settings settings;
};

}  // namespace velmor
