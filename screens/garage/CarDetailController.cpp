/*
 * Runs the car detail screen. Start wires the pop-ups and launches Initialize, which loads
 * resources, opens the requested tab, draws the stored record if there is one and then asks the
 * server for a fresh one. Both records pass through UpdateView, which keeps the detail in `car`
 * and hands it to the sub-views. The button handlers later pass `car` or `carId` on to other
 * scenes and pop-ups, so they depend on what Initialize has set by then.
 */
#include "screens/garage/CarDetailController.h"

#include "framework/loaders/VelmorResourceLoader.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "server/Api.h"
#include "server/commands/GetCarDetailApi.h"

namespace velmor {

void CarDetailController::Start() {
    VelmorSceneControllerBase::Start();
    // Set before Initialize starts, so the handlers are in place by the time the views receive a
    // car.
    burstView->OnSelectAchievement = {this, [this](int stars) { ShowCounter(*starPopup, stars); }};
    avatarView->OnSelectAchievement = {this, [this](int trophies) { ShowCounter(*trophyPopup, trophies); }};
    Run(Initialize());
}

void CarDetailController::OnDisable() {
    // Initialize has read the key by now. Removing it lets a later opening that requests no tab
    // fall back to Basic.
    DeleteData("carDetail_initial_type");
}

Routine CarDetailController::Initialize() {
    co_await LoadResources();
    tabs.SetIndex(static_cast<int>(GetData("carDetail_initial_type", CarDetailType::Basic)));
    ShowContents();

    // The default of -1 doubles as the sign that no car was chosen, and in that case no request is
    // sent.
    carId = GetData("carDetail_car_id", -1);
    if (carId == -1) {
        ShowNoDataText();
        TextPopup::Alert(Localize("car_is_not_selected"));
        co_return;
    }

    // Declared outside the branches so that it lives across the request. It stays empty when a
    // stored record is on screen, so the refresh runs without covering it.
    LoadingView::Scope overlay;
    if (const auto stored = TCarDetail::FindById(carId)) {
        Log::Info("Find car data cache. carId: {0}, find: {1}", carId, stored->basic_name);
        UpdateView(*stored);
    } else {
        overlay = LoadingView::Instance().ShowScoped();
    }
    const auto response = co_await Api::Call(GetCarDetailApi{carId});
    // Ends the overlay before the answer is examined rather than when the routine finishes.
    overlay = {};
    // A failed or empty answer also hides a stored record that was already drawn.
    if (ValidateApiResponse(response) && response.HasData())
        UpdateView(response.data);
    else
        ShowNoDataText();
}

Routine CarDetailController::LoadResources() {
    const auto overlay = LoadingView::Instance().ShowScoped();
    VelmorResourceLoader::RegisterPreloadGarageStamp();
    co_await PreloadResource();
}

void CarDetailController::UpdateView(TCarDetail detail) {
    // Taken over first, because the views below are filled from the member.
    car = std::move(detail);
    upperView->Initialize(car);
    avatarView->Initialize(car);
    basicView->Initialize(car);
    burstView->Initialize(car);
    storyView->Initialize(car);

    // One opening can come here twice, for the stored record and for the server's, so the earlier
    // rows must go or each course would be listed again.
    timeAttackView.Clear();
    for (const auto& record : car.TimeAttacks()) {
        auto& row = timeAttackView.Add();
        // The record is captured by value: the loop's reference is gone by the time the row is
        // pressed.
        row.OnSelect = {this, [this, record] { ShowTimeAttackDetail(record); }};
        row.Initialize(record);
    }
    noTimeAttackText.SetActive(timeAttackView.Empty());
    content.SetActive(true);
}

void CarDetailController::ShowContents() {
    const auto tab = static_cast<CarDetailType>(tabs.Index());
    timeAttackView.SetActive(tab == CarDetailType::TimeAttack);
    avatarView->SetActive(tab == CarDetailType::Avatar);
    basicView->SetActive(tab == CarDetailType::Basic);
    burstView->SetActive(tab == CarDetailType::Burst);
    storyView->SetActive(tab == CarDetailType::Story);
    // The new tab would otherwise open at the previous tab's scroll position.
    scrollRect.ScrollToTop();
}

void CarDetailController::ShowNoDataText() {
    content.SetActive(false);
    noDataText.SetActive(true);
}

void CarDetailController::SelectImageButtonHandler() {
    SetTargetedData("SelectGarageImage", "car_id", carId);
    VelmorSceneLoader::LoadSelectGarageImageScene();
}

void CarDetailController::TitleEditButtonHandler() {
    SetData("car_id", carId);
    VelmorSceneLoader::LoadTitleEditScene();
}

void CarDetailController::BattleRecordButtonHandler() {
    SetData("BattleRecordData", car);
    VelmorSceneLoader::LoadBattleRecordScene();
}

void CarDetailController::ReturnButtonHandler() {
    SetData("return_possible_data", car.avatar_returns_possible);
    SetData("return_dec_data", car.avatar_returns_desc);
    VelmorSceneLoader::LoadReturnScene();
}

void CarDetailController::StampSheetButtonHandler() {
    stampSheetPopup->Show();
    stampSheetPopup->Initialize(car);
}

void CarDetailController::ShowTimeAttackDetail(const CarDetailTimeAttackData& record) {
    timeAttackPopup->Initialize(record);
    timeAttackPopup->Show();
}

void CarDetailController::ShowCounter(CarDetailCounterPopup& popup, int count) {
    popup.Initialize(count);
    popup.Show();
}

}  // namespace velmor
