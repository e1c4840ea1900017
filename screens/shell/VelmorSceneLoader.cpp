/*
 * Opens the app's screens by name and leaves their arguments in `SceneData` beforehand. Some
 * screens first pass `BlockFunction`, which asks `FindRefusal` whether a registration is missing
 * and can offer to register. Arguments are either shared, and stay until deleted, or targeted, and
 * go when a scene of another name loads. They must be stored before the load, and read with the
 * type they were stored with.
 */
#include "screens/shell/VelmorSceneLoader.h"

#include "framework/config/VelmorUrl.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "server/commands/CheckInApi.h"

namespace velmor {
namespace {

// Holds text keys, which `BlockFunction` localizes only when it shows the box.
struct Refusal {
    QString titleKey;
    QString messageKey;
};

std::optional<Refusal> FindRefusal(VelmorConfig::FunctionBlockType type) {
    const bool hasAccount = UserBasic::IsHlIdRegistered();
    const bool hasCard = UserBasic::IsZeltagRegistered();
    const auto needingBoth = [&](const QString& feature) -> std::optional<Refusal> {
        if (hasAccount && hasCard) return {};
        // Names just what is missing. For "cardelete" with an account but no card, the message key
        // is "cardelete_zeltag_unregistered_message"; with neither it is
        // "cardelete_hlid_zeltag_unregistered_message". The title key is the same in each case.
        const char* missing = hasAccount ? "_zeltag" : hasCard ? "_hlid" : "_hlid_zeltag";
        return Refusal{feature + "_unregistered_title", feature + missing + "_unregistered_message"};
    };

    using enum VelmorConfig::FunctionBlockType;
    if (type == CarDelete) return needingBoth("cardelete");
    if (type == ItemBuy) return needingBoth("itembuy");
    // The garage needs only the card, so a missing account does not block it.
    if (type == Garage && !hasCard)
        return Refusal{"garage_zeltag_unregistered_title", "garage_zeltag_unregistered_message"};
    // No refusal means that the function is open, which also holds for types not named above.
    return {};
}

/// `purpose` is the title's key and the stem of the completion texts' keys.
void LoadAccountPage(const QString& url, const QString& purpose) {
    const QString scene = "HlidRelateWebView";
    // These values survive the load because they are addressed to the very scene being loaded. For
    // the purpose "login" the completion title has the key "login_completed_popup_title".
    SceneData::SetTargetedData(scene, "url_string", url);
    SceneData::SetTargetedData(scene, "title", Localize(purpose));
    SceneData::SetTargetedData(scene, "end_url", VelmorUrl::AppServerRedirectPage(VelmorUrl::HlidLoginType::Relate));
    SceneData::SetTargetedData(scene, "end_popup_title", Localize(purpose + "_completed_popup_title"));
    SceneData::SetTargetedData(scene, "end_popup_message", Localize(purpose + "_completed_popup_message"));
    SceneController::LoadSceneHistory(scene);
}

}  // namespace

void VelmorSceneLoader::AddAdditiveScene(const QString& sceneName) {
    Engine::Instance().LoadSceneAdditive(sceneName);
}

void VelmorSceneLoader::UnloadScene(const QString& name) {
    Engine::Instance().UnloadScene(name);
}

// True means blocked, so callers go on only when it is false. With `isCheckOnly` the answer is the
// same but no box appears.
bool VelmorSceneLoader::BlockFunction(FunctionBlockType type, bool isCheckOnly) {
    const auto refusal = FindRefusal(type);
    if (refusal && !isCheckOnly) {
        TextPopup::Ask(Localize(refusal->messageKey), Localize(refusal->titleKey), Localize("register"),
                       Localize("to_leave_behind"))
            .YES(&LoadRegisterIdScene);
    }
    return refusal.has_value();
}

void VelmorSceneLoader::LoadGarageScene() {
    if (!BlockFunction(FunctionBlockType::Garage)) PushScene("Garage");
}

void VelmorSceneLoader::LoadFriendGarageScene() {
    // The friend's garage shares the `Garage` rule, so it too asks only for the card.
    if (!BlockFunction(FunctionBlockType::Garage)) PushScene("FriendGarage");
}

void VelmorSceneLoader::LoadCarDeleteScene() {
    if (!BlockFunction(FunctionBlockType::CarDelete)) PushScene("DeleteCars");
}

void VelmorSceneLoader::LoadCarDetailScene(int carId) {
    SetData("carDetail_car_id", carId);
    ModalScene("CarDetail");
}

void VelmorSceneLoader::LoadCarDetailScene(int carId, CarDetailType carDetailType) {
    // The type is stored first because the other overload already opens the screen.
    SetData("carDetail_initial_type", carDetailType);
    LoadCarDetailScene(carId);
}

void VelmorSceneLoader::LoadCheckInScene(float, float) {
    PushScene("CheckIn");
}

void VelmorSceneLoader::LoadMileScene(const CheckInData& checkInData) {
    SetTargetedData("Mile", "checkInData", checkInData);
    LoadMileScene();
}

void VelmorSceneLoader::LoadSelectBgmScene() {
    // Shared data outlives a visit, so the flag is reset at each opening.
    SetData("select_bgm_category_transition_back", false);
    ModalScene("SelectBgmCategory");
}

void VelmorSceneLoader::LoadTopicsWebScene(const QString& url) {
    // This is the shared "url_string". The targeted values of the same key, used for other web
    // screens, lie in separate maps and do not collide with it.
    SetData("url_string", url);
    AddAdditiveScene("TopicsWebView");
}

void VelmorSceneLoader::LoadFullScreenWebScene(FullScreenWebViewType type) {
    struct WebPage {
        QString (*url)();
        const char* titleKey;
    };
    // The enum's number is the row, so the rows must keep the order of `FullScreenWebViewType`.
    // Number 2, for example, opens `ItemListPage` with the title "webview_title_item".
    static constexpr std::array<WebPage, 5> pages{{
        {VelmorUrl::CarPage, "webview_title_car"},
        {VelmorUrl::CoursePage, "webview_title_course"},
        {VelmorUrl::ItemListPage, "webview_title_item"},
        {VelmorUrl::BgmPage, "webview_title_bgm"},
        {VelmorUrl::OpinionPage, "webview_title_opinion"},
    }};

    const auto index = static_cast<size_t>(type);
    // A value outside 0 to 4 reads no row; the screen then opens with an empty address and title.
    // A negative one turns into a huge `size_t` and fails the same test.
    const bool isKnown = index < pages.size();
    SetTargetedData("MenuWebView", "url_string", isKnown ? pages[index].url() : QString());
    SetTargetedData("MenuWebView", "title", isKnown ? Localize(pages[index].titleKey) : QString());
    ModalScene("MenuWebView");
}

void VelmorSceneLoader::LoadHarrowlindeIdSignupWebScene(const QString& token) {
    LoadAccountPage(VelmorUrl::HarrowlindeIdSignupPage(token), "sign_up");
}

void VelmorSceneLoader::LoadHarrowlindeIdLoginWebScene(const QString& token) {
    // Without a token no page is loaded, and the player stays on the current screen with a
    // message.
    if (token.isEmpty())
        TextPopup::Alert(Localize("internal_error_occurred"));
    else
        LoadAccountPage(VelmorUrl::HarrowlindeIdLoginPage(token, VelmorUrl::HlidLoginType::Relate), "login");
}

void VelmorSceneLoader::LoadVoteScene(bool isFade) {
    if (isFade)
        LoadSceneHistory("Vote");
    else
        PushScene("Vote");
}

}  // namespace velmor
