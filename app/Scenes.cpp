#include "app/Scenes.h"

#include "screens/account/HlidRelateWebViewController.h"
#include "screens/account/IntroductionController.h"
#include "screens/account/LoginController.h"
#include "screens/account/ReadAccessCodeController.h"
#include "screens/account/RegisterIdController.h"
#include "screens/account/RestoreWebController.h"
#include "screens/account/StartController.h"
#include "screens/garage/AlbumController.h"
#include "screens/garage/GarageController.h"
#include "screens/home/TimelineController.h"
#include "screens/home/TopController.h"
#include "screens/home/TopicsController.h"
#include "screens/home/TopicsWebController.h"
#include "screens/licence/MyPageController.h"
#include "screens/scratch/ScratchController.h"

namespace velmor {

void RegisterScenes(Engine& engine) {
    // Account
    engine.RegisterScene<StartController>("Start");
    engine.RegisterScene<IntroductionController>("Introduction");
    engine.RegisterScene<LoginController>("Login");
    engine.RegisterScene<RestoreWebController>("RestoreWebView");
    engine.RegisterScene<RegisterIdController>("RegisterId");
    engine.RegisterScene<HlidRelateWebViewController>("HlidRelateWebView");
    engine.RegisterScene<ReadAccessCodeController>("ReadAccessCode");

    // Home
    engine.RegisterScene<TopController>("Top");
    engine.RegisterScene<TopicsController>("Topics");
    engine.RegisterScene<TopicsWebController>("TopicsWebView");
    engine.RegisterScene<TimelineController>("Timeline");

    // Garage
    engine.RegisterScene<GarageController>("Garage");
    engine.RegisterScene<AlbumController>("Album");

    // Licence
    engine.RegisterScene<MyPageController>("MyPage");

    // Rankings

    // Votes

    // Scratch lottery
    engine.RegisterScene<ScratchController>("Scratch");

    // Rewards

    // Friends

    // Stores
}

}  // namespace velmor
