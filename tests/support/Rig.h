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

    /// Makes the phone that of a returning player, with the shipped tables stored, who has not logged in yet.
    void UseAccount(Preset preset = Preset::Veteran);
    /// `UseAccount`, then a login through the app's own client. The request log is empty afterwards.
    void LogIn(Preset preset = Preset::Veteran);

    /// Steps until `state` (a batch, a transfer, a load) is over, and gives its result. Throws if it never is.
    template <class State>
    auto Await(State&& state) {
        if (!StepUntil([&] { return !state.keepWaiting(); }, LongestWaitSeconds))
            throw std::runtime_error("What the test waits for never ended");
        if constexpr (requires { state.Result(); }) return state.Result();
    }

    /// After a lost answer the app cannot know the next update token, and the stand-in's refusal brings it. Takes
    /// those objections, and fails on any other.
    void ForgiveStaleUpdateTokens();

    standin::World& World() { return server.GetWorld(); }
    QString UniqueId(Preset preset = Preset::Veteran) { return World().UniqueId(preset); }

    standin::Server server;

private:
    /// Outlasts four attempts that each time out.
    static constexpr double LongestWaitSeconds = 300;

    Settings settings;
};

}  // namespace velmor
