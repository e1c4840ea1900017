#include "framework/overlay/FadeController.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/popup/library/UntitledTextPopup.h"
#include "platform/engine/Screen.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

/// A second kind of pop-up, beside the message box.
InteractivePopup& MakeDialog() {
    return Engine::Instance().Persistent().Instantiate<InteractivePopup>(
        CanvasManager::GetCanvas(CanvasManager::Layer::Highest), "DialogFrame");
}

TEST(Popup, APressAnswersTheShowingItWasMadeIn) {
    Driver app;
    const auto first = TextPopup::Ask("First", "", "Yes", "No");
    app.Settle();
    app.TapNow("rightButton");
    app.Step(3);
    app.TapNow("leftButton");
    EXPECT_TRUE(first.keepWaiting());

    const auto second = TextPopup::Alert("Second");
    app.Settle();
    EXPECT_TRUE(first.IsYes() && !first.IsNo());
    EXPECT_TRUE(second.keepWaiting());
    EXPECT_EQ(app.Message(), "Second");
    app.Confirm();
    EXPECT_TRUE(second.IsYes());
}

TEST(Popup, ADroppedShowingReleasesItsWaiterWithoutCallbacks) {
    Driver app;
    const Callback<> forbidden = [] { ADD_FAILURE() << "A dropped showing called back"; };
    const auto replaced = TextPopup::Alert("First").YES(forbidden).NO(forbidden);
    const auto swept = TextPopup::Alert("Second").YES(forbidden).NO(forbidden);
    MakeDialog().Show();
    app.Settle();
    for (const auto& state : {replaced, swept}) EXPECT_FALSE(state.keepWaiting() || state.IsYes() || state.IsNo());
    EXPECT_EQ(PopupManager::OpenedPopups().size(), 1u);
}

TEST(Popup, AnAnswerDoesNotReachADestroyedScreen) {
    Driver app;
    Component& screen = Engine::Instance().SceneServices().Add<Component>();
    const auto state = TextPopup::Alert("Message").YES({&screen, [] { ADD_FAILURE(); }});
    screen.Destroy();
    app.Confirm();
    EXPECT_TRUE(state.IsYes());
}

TEST(Popup, OnlyTheCustomLayoutsChangeTheCaptionSize) {
    Driver app;
    auto& box = TextPopup::Instance();
    const auto sizes = [&] {
        app.Settle();
        return std::pair(app.Find("leftButton").Get("font.pixelSize").toInt(),
                         app.Find("rightButton").Get("font.pixelSize").toInt());
    };
    const auto layout = sizes();
    ASSERT_NE(layout.first, InteractivePopup::defaultButtonFontSize);

    box.Show("Delete?", "", ButtonType::YesNo);
    EXPECT_EQ(sizes(), layout);
    box.Show("Really?", "", ButtonType::CustomYesNo, "Go", "Stay", 40);
    EXPECT_EQ(sizes(), std::pair(40, 40));
    for (const auto type : {ButtonType::OkCancel, ButtonType::ChangeCancel, ButtonType::ContinueRetire}) {
        box.Show("Sure?", "", type);
        EXPECT_EQ(sizes(), layout) << int(type);
    }
}

TEST(Popup, AnUntitledShowingClearsTheTitleAndSizesCustomCaptionsAsStandard) {
    Driver app;
    auto& box = TextPopup::Instance();
    box.Show("Before", "A title", ButtonType::CustomYesNo, "Go", "Stay", 40);
    app.Settle();
    Show(box, "Go on?", ButtonType::CustomYesNo, "On", "Off");
    app.Settle();
    EXPECT_EQ(app.Message(), "Go on?");
    EXPECT_EQ(app.Find("titleField").Get("text").toString(), "");
    for (const auto& [button, caption] : {std::pair("rightButton", "On"), {"leftButton", "Off"}}) {
        EXPECT_EQ(app.Find(button).Get("text").toString(), caption);
        EXPECT_EQ(app.Find(button).Get("font.pixelSize").toInt(), InteractivePopup::defaultButtonFontSize);
    }
}

TEST(LoadingView, LetsThroughOnlyThePopupsShownMeanwhile) {
    Driver app;
    const auto state = MakeDialog().Show(true, ButtonType::YesNo);
    LoadingView::Instance().Show();
    app.Confirm();
    EXPECT_TRUE(state.keepWaiting());

    TextPopup::Alert("On top");
    app.Confirm();
    app.Decline();
    EXPECT_TRUE(state.IsNo());
    EXPECT_FALSE(Screen::Instance().IsInputEnabled());

    TextPopup::Alert("Swept away");
    PopupManager::CloseAllPopups();
    app.Step();
    EXPECT_FALSE(Screen::Instance().IsInputEnabled());
    LoadingView::Instance().Close();
    EXPECT_TRUE(Screen::Instance().IsInputEnabled());
}

TEST(FadeController, RefusesASecondFadeAndShowsTheAnimationOnlyAfterALongCover) {
    Driver app;
    auto& fader = FadeController::Instance();
    EXPECT_TRUE(fader.FadeOut(0.15f));
    EXPECT_FALSE(fader.FadeIn());
    app.Wait(0.5);
    EXPECT_TRUE(fader.FadeOut());
    EXPECT_FALSE(app.IsVisible("FadeController/loadingAnimation"));
    app.Wait(0.3);
    EXPECT_TRUE(app.IsVisible("FadeController/loadingAnimation"));
    EXPECT_TRUE(fader.FadeIn(0));
    app.Step(2);
    EXPECT_FALSE(app.IsVisible("fadeImage"));
}

}  // namespace
}  // namespace velmor
