/*
 * Runs the location request as a routine against a fake service whose status the test changes
 * while the routine waits. Both tests compare the answer with the message shown to the user.
 */
#include "framework/location/GetUserLocation.h"
#include "platform/engine/Engine.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

TEST(GetUserLocation, SucceedsUpToTheLastWaitAndAlwaysStopsTheService) {
    // A fix after 19.9 seconds is still accepted; in the second case the service is left
    // initializing for 26 seconds and the request gives up. Each case has its own app, so no
    // message carries over.
    for (const auto& [secondsToFix, isFound] : {std::pair(19.9, true), std::pair(25.0, false)}) {
        Driver app;
        auto& service = app.devices.location;
        service.statusOnStart = LocationServiceStatus::Initializing;
        std::optional<Location> found;
        Engine::Instance().SceneServices().Run([&]() -> Routine { found = co_await VelmorUtil::GetUserLocation(); });

        app.Wait(secondsToFix);
        if (isFound) service.status = LocationServiceStatus::Running;
        app.Wait(1);
        EXPECT_EQ(found.has_value(), isFound);
        EXPECT_EQ(app.Shows("Could not get information for your position"), !isFound);
        EXPECT_EQ(service.status, LocationServiceStatus::Stopped);
    }
}

TEST(GetUserLocation, GivesUpAsSoonAsTheServiceFails) {
    Driver app;
    auto& service = app.devices.location;
    service.statusOnStart = LocationServiceStatus::Initializing;
    // The outer optional tells whether the request has answered at all, the inner one whether it
    // found a location; a single one could not tell waiting from failure.
    std::optional<std::optional<Location>> answer;
    Engine::Instance().SceneServices().Run([&]() -> Routine { answer = co_await VelmorUtil::GetUserLocation(); });

    app.Wait(2);
    service.status = LocationServiceStatus::Failed;
    // Far less than the full waiting time, so the answer must come from noticing the failure.
    app.Wait(1.5);
    ASSERT_TRUE(answer) << "still waiting for a service that has failed";
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(app.Shows("Could not get information for your position"));
}

}  // namespace
}  // namespace velmor
