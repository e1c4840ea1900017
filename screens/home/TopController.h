/*
 * Binds the home page's buttons to their handlers and declares the routines that bring the page
 * up. Most handlers do no more than load a scene. The routines run as one chain from StartRoutine,
 * and the Update methods each redraw one part, either from stored records or when a request's
 * callback calls them.
 */
#pragma once

#include "platform/engine/LazyChild.h"
#include "screens/home/NearStoreView.h"
#include "screens/home/TimelineItemView.h"
#include "screens/home/TopMypageView.h"
#include "screens/home/TopScratchTutorialView.h"
#include "screens/home/TopScratchView.h"
#include "screens/shell/VelmorSceneController.h"
#include "server/ApiResponse.h"
#include "server/commands/PresentItemApi.h"

namespace velmor {

/// The home of the app, and the way into everything else. It starts dark and fades itself in once it has something to
/// show: the presents, then the news on the first arrival of a run, or the player's day and the notices on any other.
class TopController : public VelmorSceneController<TopController> {
public:
    // Public because the card in TopMypageView calls it through the controller's instance.
    void MyPageButtonHandler() { VelmorSceneLoader::LoadMyPageScene(); }

private:
    void OnEnable() override;
    void Start() override;

    // Awaits the routines below in turn, and an early return skips the rest.
    Routine StartRoutine();
    Routine CheckPresents();
    // Takes its own copy of the presents, which must last through the waits between pop-ups.
    Routine ShowPresent(std::vector<PItemData> presents);
    Routine ShowTopics();
    /// False when maintenance or a forced update stops the page.
    Task<bool> LoadDatabase();
    // Its outcome is not passed on, so the page comes up even when these requests fail.
    Routine LoadArcadeActivity();
    Routine Initialize();
    Routine LoadResources();
    Routine InactiveTimelineView(float time);

    void UpdateViewLicenseView();
    // Called on enabling with what is stored, and again once the status request has been answered.
    void UpdateStatusView();
    void UpdateTimelineView();
    void UpdateScratchView(const ApiResponse<TScratchStatus>& response);
    // Also called by ShowTopics, so the first arrival and the button lead to the same scene.
    static void NewsButtonHandler() { VelmorSceneLoader::LoadTopicsScene(); }
    static void TicketPageButtonHandler() { VelmorSceneLoader::LoadTicketBoxScene(); }
    void GarageButtonHandler();
    static void MileButtonHandler() { VelmorSceneLoader::LoadMileScene(); }
    static void RankButtonHandler() { VelmorSceneLoader::LoadRankingSelectScene(); }
    static void MenuButtonHandler() { VelmorSceneLoader::LoadMenuScene(); }
    static void FriendButtonHandler() { VelmorSceneLoader::LoadFriendScene(); }
    static void TimelineButtonHandler() { VelmorSceneLoader::LoadTimelineScene(); }
    static void ScratchButtonHandler() { VelmorSceneLoader::LoadScratchScene(); }
    // Hands the map over before showing the tutorial, whose OnEnable puts the overlay on that map
    // and skips it when there is none.
    void ShowScratchTutorial();

    Button newsButton{this, "newsButton", &TopController::NewsButtonHandler};
    // Doubles as the display of the player's miles, which UpdateStatusView writes into its label.
    Button mileButton{this, "mileButton", &TopController::MileButtonHandler};
    Button scratchButton{this, "scratchButton", &TopController::ScratchButtonHandler};
    Button scratchHelpButton{this, "scratchHelpButton", &TopController::ShowScratchTutorial};
    Button timelineButton{this, "timelineButton", &TopController::TimelineButtonHandler};
    Button garageButton{this, "garageButton", &TopController::GarageButtonHandler};
    Button rankButton{this, "rankButton", &TopController::RankButtonHandler};
    Button ticketButton{this, "ticketButton", &TopController::TicketPageButtonHandler};
    Button friendButton{this, "friendButton", &TopController::FriendButtonHandler};
    Button menuButton{this, "menuButton", &TopController::MenuButtonHandler};
    Image licenseImage{this, "licenseImage"};
    Text playerName{this, "playerName"};
    Child<TopMypageView> myPageView{this, "myPageButton"};
    Child<NearStoreView> nearStoreView{this, "nearStoreView"};
    Child<TopScratchView> topScratchView{this, "topScratchView"};
    // Shows the first two stored entries; a row without an entry says that there is nothing to
    // display.
    Child<TimelineItemView> timelineView[2]{{this, "firstEntry"}, {this, "secondEntry"}};
    LazyChild<TopScratchTutorialView> scratchTutorial{this, "scratchTutorialLoader"};
};

}  // namespace velmor
