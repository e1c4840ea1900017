/*
 * Checks the player's saved state: its defaults, how it survives restarts and damage, and the
 * settings that reach into sound, music, licence and purchases. Most tests change values through
 * UserBasic, restart where saving matters, and read them back. The state lies as JSON under one
 * LocalPrefs key, inside a save file that some tests damage directly.
 */
#include "framework/audio/AudioController.h"
#include "framework/storage/LocalPrefs.h"
#include "model/UserBasic.h"
#include "model/master/MBgm.h"
#include "platform/device/Folders.h"
#include "tests/model/ModelFixture.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class UserBasicTest : public ModelFixture {
protected:
    static QString SaveFile() { return Folders::Data() + "/__Local.sdat"; }

    // Saves two images and a full set of values that differ from the defaults where a test depends
    // on it. The second layer has no transform on purpose, to cover a gap in the list.
    static void SaveLicence() {
        UserBasic::SetLicenceImage(Bitmap::Filled(4, 2, Color::White()));
        UserBasic::SetLicenceImageSmall(Bitmap::Filled(2, 1, Color::White()));
        UserBasic::SaveLicenseInfo(
            "photo", LicenseCarNameLayout::LowerRight, false, true, false, {7, 0},
            {LicenseLayerType::Parts, LicenseLayerType::CarNameAndRank},
            {LicensePartsType::Title, LicensePartsType::None}, {3, 7},
            {LayerTransform{{1.5f, -2}, Quaternion::FromDegrees(-135), {2, 2, 1}}, std::nullopt});
    }
};

TEST_F(UserBasicTest, StartsFromDefaultsThatAlsoFillMissingMembers) {
    EXPECT_FALSE(UserBasic::Exists());
    EXPECT_FALSE(LocalPrefs::HasKey("user_basic"));

    // Just three members are given, so the ones checked after them must come from the defaults.
    LocalPrefs::Set("user_basic", R"({"uniqueId":"u","pushEventEnable":false,"isTimeLineDisplayStory":false})");
    Restart();
    EXPECT_TRUE(UserBasic::Exists());
    EXPECT_FALSE(UserBasic::PushEventEnable());
    EXPECT_FALSE(UserBasic::IsTimelineDisplayStory());
    EXPECT_TRUE(UserBasic::PushCampaignEnable());
    EXPECT_EQ(UserBasic::BgmVolume(), 0.75f);
    EXPECT_EQ(UserBasic::SkipUpdateAppVersion(), 1);
    // Adding or removing a saved field means changing this count.
    EXPECT_EQ(UserBasicState().Fields().size(), 60u);

    UserBasic::Clear();
    EXPECT_FALSE(UserBasic::Exists());
    EXPECT_FALSE(LocalPrefs::HasKey("user_basic"));
}

TEST_F(UserBasicTest, AStateThatCannotBeReadIsSetAsideAndNeverOverwritten) {
    // Text cut short, a member of the wrong type, and a damaged file around the state: each must
    // be treated as unreadable.
    const std::function<void()> damages[] = {
        [] { LocalPrefs::Set("user_basic", R"({"uniqueId":"the-credential","userIconId":)"); },
        [] { LocalPrefs::Set("user_basic", R"({"uniqueId":"the-credential","userIconId":"x"})"); },
        [] { Files::Write(SaveFile(), "VSD1 damaged"); },
    };
    for (const auto& damage : damages) {
        // Removes the copy of the previous pass, so each damage has to produce its own.
        Files::Remove(SaveFile() + ".unreadable");
        damage();
        const auto before = Files::Read(SaveFile());
        Restart();

        // What a new sign-up does.
        UserBasic::Clear();
        LocalPrefs::Clear();
        UserBasic::SetUniqueId("new");
        Restart();

        EXPECT_EQ(UserBasic::UniqueId(), "new");
        // The new player's save has replaced the file, but the old bytes are kept beside it
        // unchanged.
        EXPECT_EQ(Files::Read(SaveFile() + ".unreadable"), before.value());
    }
    // Reporting the damage must not copy the stored text into the log.
    EXPECT_FALSE(Logged("the-credential"));
}

TEST_F(UserBasicTest, SavingReportsADiskThatRefuses) {
    Files::RemoveFolder(Folders::Data());
    // A file at the folder's path makes the write fail. The value is still expected in memory
    // afterwards.
    ASSERT_TRUE(Files::Write(Folders::Data(), "a file where the folder belongs"));
    UserBasic::SetUniqueId("u");

    EXPECT_FALSE(UserBasic::Save());
    EXPECT_EQ(UserBasic::UniqueId(), "u");
}

TEST_F(UserBasicTest, TheLicenceSurvivesARestart) {
    SaveLicence();
    Restart();

    const auto info = UserBasic::LoadLicenseInfo();
    EXPECT_EQ(info.carAlbumUuid, "photo");
    EXPECT_EQ(info.carNameLayout, LicenseCarNameLayout::LowerRight);
    EXPECT_THAT((std::array{info.isCarOn, info.isBgOn, info.isCarNameAndRankOn}), ElementsAre(false, true, false));
    EXPECT_THAT(info.materialIds, ElementsAre(7, 0));
    EXPECT_THAT(info.orders, ElementsAre(3, 7));
    EXPECT_THAT(info.partsTypes, ElementsAre(LicensePartsType::Title, LicensePartsType::None));
    // Positions are saved in two dimensions and come back with z at 0. The missing transform
    // becomes zero vectors and a default rotation, so the lists keep one entry per layer.
    EXPECT_THAT(info.layerPositions, ElementsAre(Vector3{1.5f, -2, 0}, Vector3{}));
    EXPECT_THAT(info.layerLocalScales, ElementsAre(Vector3{2, 2, 1}, Vector3{}));
    EXPECT_NEAR(info.layerRotations.at(0).Degrees(), -135, 0.001);
    EXPECT_EQ(info.layerRotations.at(1), Quaternion{});
    // The saved image is 4 wide and 2 high; a height of 4 shows that it was turned by a quarter.
    EXPECT_EQ(Bitmap::Decode(UserBasic::LisenceRotateImage()).Height(), 4);
    EXPECT_FALSE(UserBasic::VelmorK7TLicenseExits());
}

TEST_F(UserBasicTest, DeletingTheLicenceAndReadingAMaterialAreSaved) {
    SaveLicence();
    UserBasic::DeleteLicense();
    Restart();
    EXPECT_TRUE(UserBasic::LoadLicenseInfo().materialIds.IsAbsent());
    // It was saved as false, so true shows that the default is back.
    EXPECT_TRUE(UserBasic::LoadLicenseInfo().isCarOn);
    EXPECT_FALSE(UserBasic::LicenceImageSmall());
    EXPECT_TRUE(UserBasic::LisenceRotateImage().isEmpty());

    UserBasic::ReadDefaultK7TLicense(12);
    Restart();
    EXPECT_TRUE(UserBasic::AlreadyReadDefaultK7TLicense(12));
    EXPECT_FALSE(UserBasic::AlreadyReadDefaultK7TLicense(13));
}

TEST_F(UserBasicTest, RecognisesALicenceOfThePreviousEdition) {
    // Writes the image under its key without saving a licence, since a licence saved the current
    // way is not recognised by this check.
    LocalPrefs::SetImage(Bitmap::Filled(1, 1, Color::White()), UserBasic::LicenseImageKey);
    EXPECT_TRUE(UserBasic::VelmorK7TLicenseExits());
}

TEST_F(UserBasicTest, ChecksFallDueAfterTheirIntervals) {
    // Each row holds the question, the call that notes the time, and the interval in minutes.
    const std::tuple<bool (*)(), void (*)(), int> checks[] = {
        {UserBasic::CheckPresentApi, UserBasic::SetLastCheckPresentApiDate, 15},
        {UserBasic::CheckGetTamvaleScheduleApi, UserBasic::SetLastCheckGetTamvaleScheduleApiDate, 3},
        {UserBasic::CheckGetQuestionnaireApi, UserBasic::SetLastCheckGetQuestionnaireApiDate, 15},
    };
    for (const auto& [isDue, note, minutes] : checks) {
        SetPhoneTime(Noon);
        EXPECT_TRUE(isDue());
        note();
        // One second short of the interval is not due, the exact interval is. Before anything was
        // noted, a check counts as due.
        SetPhoneTime(Noon + minutes * Minute - 1);
        EXPECT_FALSE(isDue());
        SetPhoneTime(Noon + minutes * Minute);
        EXPECT_TRUE(isDue());
    }
}

TEST_F(UserBasicTest, SwitchedOffSoundStaysSilentAndRemembersItsVolume) {
    const auto volumes = [] {
        return std::array{AudioController::Instance().BgmVolume(), AudioController::Instance().SeVolume()};
    };
    UserBasic::SetIsBgmOn(false);
    // Set while the music is off: the controller must stay at 0, and the value comes into effect
    // when the music is switched on. Effects have their own switch and are not touched.
    UserBasic::SetBgmVolume(0.5f);
    UserBasic::SetSeVolume(0.25f);
    EXPECT_THAT(volumes(), ElementsAre(0, 0.25f));

    UserBasic::SetIsBgmOn(true);
    UserBasic::SetIsSeOn(false);
    EXPECT_THAT(volumes(), ElementsAre(0.5f, 0));
}

TEST_F(UserBasicTest, FallsBackToTheBuiltInTrackAndTheDefaultPlace) {
    UserBasic::SetBgmIndex(1);
    UserBasic::SetBgmId(8);
    // No row with id 8 exists yet, so the name comes from the index. Once the row is stored, the
    // id takes precedence.
    EXPECT_EQ(UserBasic::CurrentBgmFileName(), "02_OpenHighway");
    MBgm::ReplaceAll(WithId(8, MBgm{.name = "Eight", .asssetBundleName = "08_Eight"}));
    EXPECT_EQ(UserBasic::CurrentBgmFileName(), "08_Eight");
    EXPECT_EQ(UserBasic::CurrentBgmName(), "Eight");

    UserBasic::SetLastLocation({10, 5});
    EXPECT_THAT(UserBasic::LastLocation(), ElementsAre(10, 5));
    // A negative second value is not accepted, and the default place is returned, not the {10, 5}
    // set before.
    UserBasic::SetLastLocation({10, -5});
    EXPECT_NEAR(UserBasic::LastLocation()[0], 35.68, 0.01);
}

TEST_F(UserBasicTest, FindsAPurchaseByItsWholeProductId) {
    // The longer id is stored first, so a search by prefix would find it for "tune" and answer 5.
    // Removing must match the whole id as well, and an unknown id gives 0.
    UserBasic::SetPurchasingInfo("tune_a", 5);
    UserBasic::SetPurchasingInfo("tune", 6);
    EXPECT_EQ(UserBasic::GetPurchasingCarId("tune"), 6);
    UserBasic::RemovePurchasingInfo("tune");
    EXPECT_EQ(UserBasic::GetPurchasingCarId("tune"), 0);
    EXPECT_EQ(UserBasic::GetPurchasingCarId("tune_a"), 5);
}

}  // namespace
}  // namespace velmor
