/*
 * Runs the home page from its dark start to the last notice. OnEnable first draws what is stored;
 * StartRoutine then takes its steps in turn, each awaited: presents, news or the player's data,
 * resources, fade-in and notices. Request callbacks redraw the status, timeline and scratch parts
 * as answers come in. Any step that leaves the page or is stopped by the server ends the sequence.
 */
#include "screens/home/TopController.h"

#include "framework/loaders/VelmorResourceLoader.h"
#include "framework/overlay/LoadingView.h"
#include "framework/text/Localize.h"
#include "framework/util/VelmorUtil.h"
#include "model/UserBasic.h"
#include "screens/home/PresentItemPopup.h"
#include "screens/home/TopNotices.h"
#include "screens/shell/ResponseChecks.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/GetQuestionnaireApi.h"
#include "server/commands/GetScratchStatusApi.h"
#include "server/commands/GetTamvaleScheduleApi.h"
#include "server/commands/GetTimelineApi.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {
namespace {

constexpr float TimelineLockSeconds = 1;

}  // namespace

void TopController::OnEnable() {
    // The timeline button is locked anew each time the page is enabled.
    Run(InactiveTimelineView(TimelineLockSeconds));
    UpdateViewLicenseView();
    UpdateStatusView();
}

void TopController::Start() {
    VelmorSceneControllerBase::Start();
    Run(StartRoutine());
}

Routine TopController::StartRoutine() {
    if (UserBasic::CheckPresentApi()) co_await CheckPresents();
    // The last present may have opened the ticket box.
    if (Engine::Instance().IsSceneChangePending()) co_return;
    // The flag marks the first arrival; ShowTopics removes it, so the next visit takes the longer
    // path below.
    if (GetData<bool>("start_up")) co_return co_await ShowTopics();

    nearStoreView->ShowMap();
    // Blank rows stand until the timeline answer arrives, and they remain if the player has no
    // registered id.
    for (const auto& row : timelineView) row->ResetView();
    if (!co_await LoadDatabase()) co_return;
    co_await Initialize();
    co_await TopNotices::ShowAll();
}

Routine TopController::CheckPresents() {
    const auto response = co_await Api::CallWithLoading(PresentItemApi{});
    LoadingView::Instance().Close();
    // The check is dated whether or not the request succeeded.
    UserBasic::SetLastCheckPresentApiDate();
    if (response.Success()) co_await ShowPresent(response.data.items);
}

Routine TopController::ShowPresent(std::vector<PItemData> presents) {
    // Of three presents, the first two offer only OK and the third offers the ticket box, since
    // isNext is false at index 2.
    for (size_t pIndex = 0; pIndex < presents.size(); ++pIndex) {
        // The page may still be dark here, and the pop-up is the first thing to be seen.
        FadeSceneIn();
        const bool isNext = pIndex + 1 < presents.size();
        const auto answer = PresentItemPopup::Instance().ShowPresentItem(isNext);
        // The content is filled in before the answer is awaited, so the player does not decide on
        // an empty pop-up.
        PresentItemPopup::Instance().Initialize(presents[pIndex]);
        // Any answer but yes ends the round, including the presents still to come.
        if (!(co_await answer).IsYes()) co_return;
        if (!isNext) VelmorSceneLoader::LoadTicketBoxScene();
    }
}

Routine TopController::ShowTopics() {
    FadeSceneIn();
    co_await NextFrame();
    DeleteData("start_up");
    NewsButtonHandler();
}

Task<bool> TopController::LoadDatabase() {
    // This batch is critical: if its check fails, the page goes no further. The questionnaire
    // joins it only when due, and its date is noted by its own callback.
    ApiBatch batch(GetUserStatusApi{}.Then({this, &TopController::UpdateStatusView}));
    if (UserBasic::CheckGetQuestionnaireApi())
        batch.Add(GetQuestionnaireApi{}.Then({this, &UserBasic::SetLastCheckGetQuestionnaireApiDate}));
    if (!ValidateCriticalApiResponse(co_await Api::Call(std::move(batch)))) co_return false;

    // Timeline and scratch status are requested only for a registered id.
    if (UserBasic::IsHlIdRegistered()) co_await LoadArcadeActivity();
    co_return true;
}

Routine TopController::LoadArcadeActivity() {
    ApiBatch batch(GetTimelineApi{}.Then({this, &TopController::UpdateTimelineView}),
                   GetScratchStatusApi{}.Then({this, &TopController::UpdateScratchView}));
    if (UserBasic::CheckGetTamvaleScheduleApi())
        batch.Add(GetTamvaleScheduleApi{}.Then({this, &UserBasic::SetLastCheckGetTamvaleScheduleApiDate}));
    // A failure is not reported: the page makes do with what is stored.
    co_await Api::Call(std::move(batch));
}

Routine TopController::Initialize() {
    if (StandardDialogs::IsAppVersionUpDue()) co_await StandardDialogs::ConfirmAppVersionUp();
    // The resources are awaited while the page is still dark, so that it fades in with them at
    // hand.
    co_await LoadResources();
    FadeSceneIn();
    LoadingView::Instance().Close();
}

Routine TopController::LoadResources() {
    VelmorResourceLoader::RegisterPreloadCarModelLogo();
    VelmorResourceLoader::RegisterPreloadTicket();
    co_await PreloadResource();
}

Routine TopController::InactiveTimelineView(float time) {
    timelineButton.SetInteractable(false);
    co_await Seconds(time);
    timelineButton.SetInteractable(true);
}

void TopController::UpdateViewLicenseView() {
    Log::Info("update license view.");
    // The licence is stored upright, lying on its side.
    const Bitmap licence = VelmorUtil::RotateTexture(UserBasic::LicenceImageSmall());
    licenseImage.SetSprite(licence);
    // Without a stored picture the image is hidden.
    licenseImage.SetActive(static_cast<bool>(licence));
}

void TopController::UpdateStatusView() {
    playerName.SetText(UserBasic::UserName());
    // With no stored status the miles keep their present text.
    if (const auto status = TUserStatus::Instance()) mileButton.SetText(LocalizeFormat("top_miles", status->mile));
}

void TopController::UpdateTimelineView() {
    const auto entries = TTimeline::GetTimelines(TimelineTarget::All, 0);
    // With a single entry the first row shows it and the second receives nullopt, which resets it.
    for (size_t i = 0; i < std::size(timelineView); ++i)
        timelineView[i]->Initialize(i < entries.size() ? std::optional(entries[i]) : std::nullopt);
}

void TopController::UpdateScratchView(const ApiResponse<TScratchStatus>& response) {
    // Needs both a stored status and a successful answer; otherwise the view keeps what it drew
    // when it was enabled.
    if (const auto status = TScratchStatus::GetFirst(); status && response.Success())
        topScratchView->Initialize(*status);
}

void TopController::ShowScratchTutorial() {
    // The tutorial covers the map, which it hides while open.
    scratchTutorial->mapView = &*nearStoreView->mapView;
    scratchTutorial->Show();
}

void TopController::GarageButtonHandler() {
    // A friend selected earlier is forgotten first, so that the choice does not travel to the
    // garage.
    DeleteData("selected_friend");
    VelmorSceneLoader::LoadGarageScene();
}

}  // namespace velmor
