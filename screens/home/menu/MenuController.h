/*
 * Ties the menu's buttons to their handlers. Most of these only ask `VelmorSceneLoader` for a
 * scene and, like the ones that offer an external page, are static because they use nothing of the
 * screen. The vote is the exception: it runs a routine on this instance.
 */
#pragma once

#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The ways to the remaining screens, to the official pages and to support.
class MenuController : public VelmorSceneController<MenuController> {
public:
    /// Offers to wipe everything that the app has stored.
    static void DebugButtonHandler();

private:
    using WebPage = VelmorSceneLoader::FullScreenWebViewType;

    // Sets the questionnaire button once per start, which is why its handler checks the page
    // again.
    void Start() override;

    // The handlers from here to `AboutAppButtonHandler` each have a load function of their own in
    // `VelmorSceneLoader`.
    static void AlbumButtonHandler() { VelmorSceneLoader::LoadAlbumScene(); }
    static void TicketBoxButtonHandler() { VelmorSceneLoader::LoadTicketBoxScene(); }
    static void RangkingButtonHandler() { VelmorSceneLoader::LoadRankingSelectScene(); }
    static void CarDeleteButtonHandler() { VelmorSceneLoader::LoadCarDeleteScene(); }
    static void AvatarBattleButtonHandler() { VelmorSceneLoader::LoadAvatarBattleScene(); }
    static void SettingButtonHandler() { VelmorSceneLoader::LoadSettingScene(); }
    static void CampaignButtonHandler() { VelmorSceneLoader::LoadCampaignScene(); }
    static void AboutAppButtonHandler() { VelmorSceneLoader::LoadAboutAppScene(); }
    // This handler and the next four share one full-screen web scene, and the `WebPage` value
    // tells it which page to show.
    static void CarsButtonHandler() { VelmorSceneLoader::LoadFullScreenWebScene(WebPage::Car); }
    static void CourseButtonHandler() { VelmorSceneLoader::LoadFullScreenWebScene(WebPage::Course); }
    static void ItemListButtonHandler() { VelmorSceneLoader::LoadFullScreenWebScene(WebPage::ItemList); }
    // Opens the web page about the music, not the choice of the background music, which begins in
    // `SelectBgmCategoryController`.
    static void BgmPageButtonHandler() { VelmorSceneLoader::LoadFullScreenWebScene(WebPage::Bgm); }
    static void OpinionsButtonHandler() { VelmorSceneLoader::LoadFullScreenWebScene(WebPage::Opinion); }
    // This and `ContactsButtonHandler` take their addresses from `VelmorUrl` and pass them to the
    // dialog for the external browser.
    static void FaqButtonHandler();
    static void ContactsButtonHandler();
    // Does nothing if no questionnaire is open at the time of the tap.
    static void QuestionnaireButtonHandler();
    // Returns while the request is still under way; `ShowVote` goes on as a routine.
    void VoteButtonHandler() { Run(ShowVote()); }
    // Loads the vote scene with `true`, whereas a tap on the vote's row in the news passes
    // `false`.
    Routine ShowVote();

    Button albumButton{this, "albumButton", &MenuController::AlbumButtonHandler};
    Button ticketBoxButton{this, "ticketBoxButton", &MenuController::TicketBoxButtonHandler};
    Button rankingButton{this, "rankingButton", &MenuController::RangkingButtonHandler};
    Button carDeleteButton{this, "carDeleteButton", &MenuController::CarDeleteButtonHandler};
    Button avatarBattleButton{this, "avatarBattleButton", &MenuController::AvatarBattleButtonHandler};
    Button settingButton{this, "settingButton", &MenuController::SettingButtonHandler};
    Button campaignButton{this, "campaignButton", &MenuController::CampaignButtonHandler};
    Button aboutAppButton{this, "aboutAppButton", &MenuController::AboutAppButtonHandler};
    Button voteButton{this, "voteButton", &MenuController::VoteButtonHandler};
    Button carsButton{this, "carsButton", &MenuController::CarsButtonHandler};
    Button courseButton{this, "courseButton", &MenuController::CourseButtonHandler};
    Button itemListButton{this, "itemListButton", &MenuController::ItemListButtonHandler};
    Button bgmPageButton{this, "bgmPageButton", &MenuController::BgmPageButtonHandler};
    Button opinionsButton{this, "opinionsButton", &MenuController::OpinionsButtonHandler};
    Button faqButton{this, "faqButton", &MenuController::FaqButtonHandler};
    Button contactsButton{this, "contactsButton", &MenuController::ContactsButtonHandler};
    // Not interactable while `Start` finds no questionnaire page.
    Button questionnaireButton{this, "questionnaireButton", &MenuController::QuestionnaireButtonHandler};
    // Active only in builds that are not for production.
    Button debugButton{this, "debugButton", &MenuController::DebugButtonHandler};
};

}  // namespace velmor
