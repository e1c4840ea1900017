#include "framework/location/LocationUpdater.h"
#include "tests/support/Sandbox.h"

namespace velmor {
namespace {

using enum LocationServiceStatus;

class LocationUpdaterTest : public testing::Test, public Sandbox {
protected:
    static constexpr double OnePoll = 3.1;
};

TEST_F(LocationUpdaterTest, FollowsTheServiceWhileBothThePlayerAndTheAppWantIt) {
    devices.location.position = {35, 139};
    devices.location.isEnabled = false;
    LocationUpdater::Instance().isUpdateLocation = true;
    Wait(OnePoll);
    EXPECT_EQ(devices.location.status, Stopped);

    devices.location.isEnabled = true;
    Wait(2 * OnePoll);
    EXPECT_EQ(LocationUpdater::Status(), Running);
    EXPECT_EQ(LocationUpdater::Location().latitude, 35);

    LocationUpdater::Instance().isUpdateLocation = false;
    devices.location.position = {36, 140};
    Wait(OnePoll);
    EXPECT_EQ(devices.location.status, Stopped);
    EXPECT_EQ(LocationUpdater::Status(), Running);
    EXPECT_EQ(LocationUpdater::Location().latitude, 35);
}

TEST_F(LocationUpdaterTest, LeavesAFailedServiceAlone) {
    devices.location.status = Failed;
    LocationUpdater::Instance().isUpdateLocation = true;
    Wait(2 * OnePoll);
    EXPECT_EQ(LocationUpdater::Status(), Failed);
}

}  // namespace
}  // namespace velmor
