#pragma once

#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The home of the app, and the way into everything else.
class TopController : public VelmorSceneController<TopController> {
    void Start() override;
    void GarageButtonHandler();

    Button newsButton{this, "newsButton", &VelmorSceneLoader::LoadTopicsScene};
    Button myPageButton{this, "myPageButton", &VelmorSceneLoader::LoadMyPageScene};
    Button mileButton{this, "mileButton", [] { VelmorSceneLoader::LoadMileScene(); }};
    Button checkInButton{this, "checkInButton", &VelmorSceneLoader::LoadCheckInScene};
    Button scratchButton{this, "scratchButton", &VelmorSceneLoader::LoadScratchScene};
    Button timelineButton{this, "timelineButton", &VelmorSceneLoader::LoadTimelineScene};
    Button garageButton{this, "garageButton", &TopController::GarageButtonHandler};
    Button rankButton{this, "rankButton", &VelmorSceneLoader::LoadRankingSelectScene};
    Button ticketButton{this, "ticketButton", &VelmorSceneLoader::LoadTicketBoxScene};
    Button friendButton{this, "friendButton", &VelmorSceneLoader::LoadFriendScene};
    Button menuButton{this, "menuButton", &VelmorSceneLoader::LoadMenuScene};
};

}  // namespace velmor
