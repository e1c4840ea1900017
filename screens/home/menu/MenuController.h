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

    void Start() override;

    template <WebPage page>
    static void OpenWebPage() {
        VelmorSceneLoader::LoadFullScreenWebScene(page);
    }
    static void FaqButtonHandler();
    static void ContactsButtonHandler();
    static void QuestionnaireButtonHandler();
    Routine ShowVote();

    Button albumButton{this, "albumButton", &VelmorSceneLoader::LoadAlbumScene};
    Button ticketBoxButton{this, "ticketBoxButton", &VelmorSceneLoader::LoadTicketBoxScene};
    Button rankingButton{this, "rankingButton", &VelmorSceneLoader::LoadRankingSelectScene};
    Button carDeleteButton{this, "carDeleteButton", &VelmorSceneLoader::LoadCarDeleteScene};
    Button avatarBattleButton{this, "avatarBattleButton", &VelmorSceneLoader::LoadAvatarBattleScene};
    Button settingButton{this, "settingButton", &VelmorSceneLoader::LoadSettingScene};
    Button campaignButton{this, "campaignButton", &VelmorSceneLoader::LoadCampaignScene};
    Button aboutAppButton{this, "aboutAppButton", &VelmorSceneLoader::LoadAboutAppScene};
    Button voteButton{this, "voteButton", &MenuController::ShowVote};
    Button carsButton{this, "carsButton", &OpenWebPage<WebPage::Car>};
    Button courseButton{this, "courseButton", &OpenWebPage<WebPage::Course>};
    Button itemListButton{this, "itemListButton", &OpenWebPage<WebPage::ItemList>};
    Button bgmPageButton{this, "bgmPageButton", &OpenWebPage<WebPage::Bgm>};
    Button opinionsButton{this, "opinionsButton", &OpenWebPage<WebPage::Opinion>};
    Button faqButton{this, "faqButton", &FaqButtonHandler};
    Button contactsButton{this, "contactsButton", &ContactsButtonHandler};
    Button questionnaireButton{this, "questionnaireButton", &QuestionnaireButtonHandler};
    Button debugButton{this, "debugButton", &DebugButtonHandler};
};

}  // namespace velmor
