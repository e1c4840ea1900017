/*
 * Builds the shared message boxes and the checks for a newer app version. Most functions return
 * the `PopupState`, to which a caller can attach its own answers. The optional update is
 * remembered by version in `UserBasic`, while the forced one runs through `Insist` and keeps
 * coming back.
 */
#include "screens/shell/StandardDialogs.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "model/master/MAppConfig.h"
#include "platform/device/Opener.h"
#include "platform/engine/Application.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor::StandardDialogs {
namespace {

void OpenStore() {
    Opener::Instance().Open(MAppConfig::Instance().android_store_url);
}

QString OrText(const QString& message, const QString& key) {
    return message.isEmpty() ? Localize(key) : message;
}

bool IsNotifyOfAppUpdateShownVersion() {
    Log::Info("### version check. LatestVersion: {0}, SkipUpdateAppVersion: {1}", VelmorConfig::LatestVersion(),
              UserBasic::SkipUpdateAppVersion());
    // Greater or equal means that a lower latest version also counts as shown. With 7 the latest
    // and 6 remembered the player is still to be told; once 7 is remembered, only 8 or later is
    // news.
    return UserBasic::SkipUpdateAppVersion() >= VelmorConfig::LatestVersion();
}

}  // namespace

PopupState ConfirmRetryOrBackHome(const QString& message, const QString& title) {
    return TextPopup::Ask(message, title, Localize("retry"), Localize("back_home"))
        .NO(&VelmorSceneLoader::LoadTopScene);
}

PopupState ConfirmRetryOrExit(const QString& message, const QString& title) {
    return TextPopup::Ask(message, title, Localize("retry"), Localize("app_exit")).NO(&Application::Quit);
}

PopupState ShowResourceDownloadError() {
    return ConfirmRetryOrExit(Localize("faild_to_download_resource"), "ERROR");
}

void UpdateVersionOfLastAppUpdateNotify() {
    UserBasic::SetSkipUpdateAppVersion(VelmorConfig::LatestVersion());
}

bool IsAppVersionUpDue() {
    return BaseConfig::AppVersion < VelmorConfig::LatestVersion() && !IsNotifyOfAppUpdateShownVersion();
}

PopupState ConfirmAppVersionUp() {
    if (IsNotifyOfAppUpdateShownVersion()) return PopupState::AnsweredNo();

    // The version is recorded before the box opens, so it counts as offered whatever the answer
    // is, and a second call reads no at once.
    UpdateVersionOfLastAppUpdateNotify();
    // The custom captions change the left one's size, which the next message box would otherwise inherit.
    const auto restoreLeftSize = [size = TextPopup::Instance().LeftButton().FontSize()] {
        TextPopup::Instance().LeftButton().SetFontSize(size);
    };
    // The font size was captured before this call changes it, and both answers put it back.
    return TextPopup::Ask(OrText(MAppConfig::Instance().app_version_up_msg, "notify_new_app_version"),
                          Localize("confirm_update"), Localize("goto_app_store"), Localize("skip_update"))
        .YES(Callback<>::Unowned([restoreLeftSize] {
            restoreLeftSize();
            OpenStore();
        }))
        .NO(Callback<>::Unowned(restoreLeftSize));
}

RoutineHandle ConfirmForceAppVersionUp(const QString& message) {
    // `DontClose` keeps the box open after its button has opened the store, so no answer ends the
    // wait in `Insist`. If another message replaces the box, it is shown again.
    return Engine::Instance().SceneServices().Run([message]() -> Routine {
        co_await Insist([message] {
            return TextPopup::Instance()
                .Show(OrText(message, "notify_new_force_app_version"), Localize("confirm_update"),
                      ButtonType::CustomYes, Localize("goto_app_store"))
                .YES(&OpenStore)
                .DontClose();
        });
    });
}

void ExternalBrowser(const QString& url, Callback<> yes, Callback<> no) {
    const auto open = [url, yes = std::move(yes)] {
        yes();
        // Only the part before the question mark is logged, which keeps query values out of the
        // log: "page?id=7" leaves "page".
        Log::Info("open url: {0}", url.section('?', 0, 0));
        Opener::Instance().Open(url);
    };
    TextPopup::Ask(Localize("open_external_browser"), Localize("open_external_confirm"), Localize("open"),
                   Localize("cancel"))
        .YES(Callback<>::Unowned(open))
        .NO(std::move(no));
}

// `show` must open a new box on each call, because every turn waits on the state it has just
// returned. An answered box ends the loop and its state goes to the caller.
Task<PopupState> Insist(std::function<PopupState()> show) {
    for (;;) {
        const PopupState state = show();
        co_await Until([&] { return state.IsOver(); });
        if (!state.IsDropped()) co_return state;
        // Waiting for the other message and for any scene change keeps the repeated box from
        // displacing that message or opening in the middle of a transition.
        co_await While([] { return TextPopup::Instance().IsActive() || SceneController::IsTransitionProcessing(); });
    }
}

}  // namespace velmor::StandardDialogs
