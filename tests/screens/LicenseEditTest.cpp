/*
 * Exercises the licence editor from end to end: filling layers from the pickers, dragging them
 * with the frame's handles, saving, and reopening from what was stored. The helpers work through
 * the same taps and strokes as a player, and gestures act on the layer chosen last, so their order
 * matters. Later tests cover failed writes, late or missing pictures, unsound stored data and the
 * pickers themselves. The tours at the end take pictures along the way.
 */
#include <QUrl>
#include <QtMath>

#include "framework/storage/LocalPrefs.h"
#include "model/records/TAlbum.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "screens/licence/LicenseEditController.h"
#include "screens/licence/LicenseSelection.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;
using testing::ElementsAre;

void ChooseBackground(Driver& app, int cell = 0) {
    app.Tap("bgThumbnail");
    app.Tap(Format("rows/{0}", cell));
}

void ChooseCar(Driver& app, int cell = 0) {
    app.Tap("carThumbnail");
    app.Tap(Format("rows/{0}", cell));
}

// The slot must be empty. A tap on the thumbnail of a filled layer selects that layer, and it
// takes another tap to open the picker.
void ChoosePart(Driver& app, int slot, int category = 0) {
    app.Tap(Format("partsThumbnail{0}", slot));
    app.Tap(Format("categoryViews/{0}", category));
    app.Tap("rows/0");
}

void ChooseTitle(Driver& app, int slot) {
    app.Tap(Format("partsThumbnail{0}", slot));
    app.Tap("titleView");
}

void ChooseCorner(Driver& app, const QString& corner) {
    app.Tap("carNameThumbnail");
    app.Tap(corner);
    app.Tap("okButton");
}

QPointF CentreOf(Driver& app, const QString& path) {
    const PixelRect area = app.Find(path).ScreenRect();
    return {area.x + area.width / 2.0, area.y + area.height / 2.0};
}

/// Drags the frame by an offset in window pixels.
void Move(Driver& app, QPointF offset) {
    // The frame lies on the selected layer, so dragging its middle moves that layer.
    const QPointF centre = CentreOf(app, "outline");
    app.Stroke({centre, centre + offset}, 4);
}

/// Drags a handle clockwise round the frame's centre, and to `factor` times its distance.
void Swing(Driver& app, const QString& handle, double degrees, double factor) {
    // Turns the line from the centre to the handle, then stretches it. With y pointing down, an
    // arm of (100, 0) turned by 90 degrees becomes (0, 100), which is clockwise on screen. A
    // factor of 1 gives a pure turn and 0 degrees a pure scaling.
    const QPointF centre = CentreOf(app, "outline");
    const QPointF arm = CentreOf(app, handle) - centre;
    const double angle = qDegreesToRadians(degrees);
    const QPointF turned = arm * std::cos(angle) + QPointF(-arm.y(), arm.x()) * std::sin(angle);
    app.Stroke({centre + arm, centre + turned * factor}, 4);
}

// Fills a background, a car, a part, a title and the car's name. The car has to come before the
// title and the name, which are refused without one. Each Move and Swing applies to the layer
// chosen just before it.
void Compose(Driver& app) {
    ChooseBackground(app);
    ChooseCar(app);
    Move(app, {50, 40});
    ChoosePart(app, 0, 1);
    Move(app, {-220, -70});
    Swing(app, "scaleHandle", 0, 0.8);
    Swing(app, "rotationHandle", -20, 1);
    ChooseTitle(app, 1);
    Move(app, {140, -120});
    Swing(app, "rotationHandle", 8, 1);
    ChooseCorner(app, "lowerLeft");
}

void OpenEditor(Driver& app) {
    app.Open("MyPage");
    app.Tap("editLicenseButton");
}

// Saving ends on MyPage once the message is confirmed, which is why the edit button can be tapped
// straight away. A failed save shows another message and fails the check here.
void SaveAndReopen(Driver& app) {
    app.Tap("saveButton");
    EXPECT_EQ(app.Message(), Localize("licenseEdit_save_contents_complete_message"));
    app.Confirm();
    app.Tap("editLicenseButton");
}

// Gives the sibling index of each part by slot, where a higher index lies further to the front.
std::vector<int> PartsOrder(Driver& app) {
    std::vector<int> order;
    for (int slot = 0; slot < 4; ++slot) order.push_back(app.Find(Format("parts{0}", slot)).SiblingIndex());
    return order;
}

/// The share of the pixels that differ visibly between two pictures of one size.
double Difference(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            // Adds up the differences of the three channels, so small rounding and smoothing does
            // not count: 0.1 in each gives 0.3 and is ignored, 0.3 in each gives 0.9 and counts.
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.6f;
        }
    }
    // The factor 1.0 keeps the division from being done in whole numbers, which would give 0 for
    // anything but a complete mismatch.
    return 1.0 * differing / (a.Width() * a.Height());
}

TEST(LicenseEdit, SavesThePictureOnScreenAndFindsItAgain) {
    Driver app;
    OpenEditor(app);
    Compose(app);
    // Taken before the tap that brings the frame up, so it can be compared with the saved picture.
    const Bitmap window = app.Capture();
    PixelRect area = app.Find("editImage").ScreenRect();
    // ScreenRect and Cropped count y from opposite edges. In a window 900 high, an area at 100
    // with a height of 500 becomes 900 - 100 - 500 = 300.
    area.y = window.Height() - area.y - area.height;
    // The frame is on screen while saving, but not in the picture.
    app.Tap("partsThumbnail0");
    ASSERT_TRUE(app.IsVisible("targetFrame"));
    app.Tap("saveButton");
    app.Confirm();

    const Bitmap saved = UserBasic::LicenceImage();
    ASSERT_EQ(Sprite(saved).Size(), (Vector2{768, 1360}));
    EXPECT_EQ(Sprite(UserBasic::LicenceImageSmall()).Size(), (Vector2{182, 322}));
    // The licence is stored on its side, 768 wide and 1360 high, and is turned before it is shown
    // or exported.
    const Bitmap upright = saved.RotatedClockwise();
    EXPECT_LT(Difference(window.Cropped(area), Sprite(upright).Render(area.width, area.height)), 0.01);
    EXPECT_EQ(app.Picture("licenseImage").ToBitmap(), upright);
    app.Tap("saveImageButton");
    EXPECT_EQ(Bitmap::Decode(app.devices.gallery.saved.at(0).bytes), upright);
    app.Open("Top");
    const Bitmap small = app.Picture("licenseImage").ToBitmap();
    // The small picture has been scaled down on the way, so more pixels may differ than in the
    // comparison above.
    EXPECT_LT(Difference(small, upright.Resized(small.Width(), small.Height())), 0.05);

    // Saving at once waits for the layers that are still loading.
    app.Restart();
    app.SignIn();
    app.Open("MyPage");
    app.TapNow("editLicenseButton");
    app.Step(2);
    app.Tap("saveButton");
    EXPECT_EQ(app.Message(), Localize("licenseEdit_save_contents_complete_message"));
    EXPECT_EQ(Difference(UserBasic::LicenceImage(), saved), 0);
}

TEST(LicenseEdit, TheFrameMovesTurnsAndScalesWhatALayerAllows) {
    Driver app;
    OpenEditor(app);
    ChoosePart(app, 0);
    const Widget part = app.Find("parts0");
    EXPECT_EQ(part.Size().x, 256);
    Swing(app, "rotationHandle", 90, 1);
    // The layer counts its angle the other way round from the gesture, so 90 degrees clockwise
    // reads as -90.
    EXPECT_NEAR(part.Rotation(), -90, 1);
    Swing(app, "rotationHandle", -90, 1);
    Swing(app, "scaleHandle", 0, 3.3);
    // The scale stops at exactly 3, although the gesture asked for 3.3. The next one starts from
    // that limit: 3 * 0.5 = 1.5.
    EXPECT_EQ(part.Scale(), 3);
    Swing(app, "scaleHandle", 0, 0.5);
    EXPECT_NEAR(part.Scale(), 1.5, 0.02);

    // Into the pivot and out again: factors of zero and infinity.
    const Widget handle = app.Find("scaleHandle");
    const float scale = part.Scale();
    handle.Invoke("began");
    // The third pair is zero over zero, which is not a number at all. None of the three may change
    // the scale, since a scale of zero or infinity could not be undone by a later factor.
    for (const auto& [from, to] : {std::pair{QPointF(9, 9), QPointF()}, {{}, {9, 9}}, {{}, {}}}) {
        handle.Set("from", from);
        handle.Set("to", to);
        handle.Invoke("stepped");
        EXPECT_EQ(part.Scale(), scale);
    }
    handle.Invoke("ended");

    Move(app, {117, -39});
    // The picture is 850 units wide on 702 pixels, so 117 pixels are about 141.7 units. The y axis
    // is reversed: 39 pixels up on screen is a positive 47.2.
    EXPECT_NEAR(part.Position().x, 117 * 850 / 702.0, 1);
    EXPECT_NEAR(part.Position().y, 39 * 850 / 702.0, 1);

    // A photo that has outgrown the picture can still be made small again.
    ChooseCar(app);
    EXPECT_FALSE(app.IsVisible("rotationHandle"));
    Swing(app, "scaleHandle", 0, 2.5);
    Swing(app, "scaleHandle", 0, 0.2);
    // The limit of 3 is not reached, so the factors simply multiply: 2.5 * 0.2 = 0.5.
    EXPECT_NEAR(app.Find("car").Scale(), 0.5, 0.02);

    ChooseBackground(app);
    EXPECT_FALSE(app.IsVisible("scaleHandle"));
    Move(app, {50, 50});
    // The background has no scale handle and must ignore the drag as well.
    EXPECT_EQ(app.Find("bg").Position(), Vector2{});
}

TEST(LicenseEdit, TheOrderAndTheSwitchesSurviveReopeningAndNotAReset) {
    Driver app;
    OpenEditor(app);
    ChooseBackground(app);
    for (const int slot : {3, 1, 0, 2}) ChoosePart(app, slot);
    // A new part goes to the front, so the index tells when a slot was filled: slot 3 first with
    // 1, slot 1 second, slot 0 third and slot 2 last with 4.
    EXPECT_THAT(PartsOrder(app), ElementsAre(3, 2, 4, 1));
    app.Tap("partsThumbnail0");
    app.Tap("toBackButton");
    app.Tap("partsThumbnail1");
    app.Tap("toFrontButton");
    for (const char* slider : {"bgOnOffSlider", "carOnOffSlider", "nameOnOffSlider"}) app.Tap(slider);

    SaveAndReopen(app);
    // From back to front the slots were 3, 1, 0, 2. Sending 0 to the back gives 0, 3, 1, 2, and
    // bringing 1 to the front gives 0, 3, 2, 1. Read by slot, that is 1, 4, 3, 2.
    EXPECT_THAT(PartsOrder(app), ElementsAre(1, 4, 3, 2));
    EXPECT_FALSE(app.IsVisible("bg"));
    // The materials were needed by several pickers and again on reopening, but must be fetched
    // once.
    EXPECT_EQ(app.server.Count("GetLicenseMaterials"), 1);
    app.Tap("bgOnOffSlider");
    // Switching the background off hides it without forgetting which one was chosen.
    EXPECT_TRUE(app.IsVisible("bg"));

    app.Tap("initializeButton");
    for (const char* slider : {"bgOnOffSlider", "carOnOffSlider", "nameOnOffSlider"}) EXPECT_TRUE(app.IsOn(slider));
    for (const char* gone : {"bg", "parts0", "targetFrame"}) EXPECT_FALSE(app.IsVisible(gone)) << gone;
}

TEST(LicenseEdit, TheTitleAndTheNameNeedACarFollowItAndGoWithIt) {
    Driver app;
    OpenEditor(app);
    app.Tap("carNameThumbnail");
    EXPECT_EQ(app.Message(), Localize("license_worning_name_level"));
    app.Confirm();
    ChooseTitle(app, 1);
    EXPECT_EQ(app.Message(), Localize("car_is_not_selected_select_car_first"));
    app.Confirm();
    app.Back();

    Compose(app);
    // The name is hidden while the car changes, to show that it still follows the new car when
    // switched on again.
    app.Tap("nameOnOffSlider");
    const auto& albums = TAlbum::GetAll();
    // Several photos can show the same car, so one of a different car is looked up. Its place in
    // the album list is also its row in the picker.
    const auto other =
        std::ranges::find_if(albums, [&](const TAlbum& each) { return each.car_id != albums[0].car_id; });
    const TCar car = TCar::FindById(other->car_id).value();
    // The car layer is already filled, so this tap selects it and the one in ChooseCar opens the
    // picker.
    app.Tap("carThumbnail");
    ChooseCar(app, static_cast<int>(other - albums.begin()));
    app.Tap("nameOnOffSlider");
    EXPECT_EQ(app.Text("parts1/titleText"), car.title);
    EXPECT_EQ(app.Text("carNameAndRank/carName"), car.name);

    // The car is still the selected layer. Removing it takes the title and the name along, as both
    // describe the car, but leaves the ordinary part.
    app.Tap("deleteButton");
    for (const char* gone : {"car", "parts1", "carNameAndRank"}) EXPECT_FALSE(app.IsVisible(gone)) << gone;
    EXPECT_TRUE(app.IsVisible("parts0"));
    ChooseCar(app);
    SaveAndReopen(app);
    // The corner chosen earlier went with the old car, so a new car does not bring the name back.
    EXPECT_FALSE(app.IsVisible("carNameAndRank"));
}

TEST(LicenseEdit, AsksBeforeLeavingOnlyWithEdits) {
    Driver app;
    OpenEditor(app);
    ChooseCar(app);
    // Choosing a car alone does not lead to a question. Moving it, as below, does.
    app.Back();
    EXPECT_EQ(app.Scene(), "MyPage");

    app.Tap("editLicenseButton");
    ChooseCar(app);
    Move(app, {20, 0});
    app.Tap("backButton");
    EXPECT_EQ(app.Text("leftButton"), Localize("cancel"));
    EXPECT_EQ(app.Text("rightButton"), "OK");
    app.Decline();
    EXPECT_EQ(app.Scene(), "LicenseEdit");
    app.Back();
    app.Confirm();
    EXPECT_EQ(app.Scene(), "MyPage");
    // Leaving after the question must not have saved a picture.
    EXPECT_FALSE(UserBasic::LicenceImage());
}

TEST(LicenseEdit, AFailedWriteIsShownAndKeepsThePreviousLicence) {
    Driver app;
    OpenEditor(app);
    ChooseBackground(app);
    SaveAndReopen(app);
    // Everything a save touches: both pictures, the stored settings as text and the first material
    // of the layout. Comparing the whole shows a save that was done by halves.
    const auto stored = [] {
        return std::tuple(UserBasic::LicenceImage(), UserBasic::LicenceImageSmall(),
                          LocalPrefs::Get<QString>("user_basic"), *UserBasic::LoadLicenseInfo().materialIds.begin());
    };
    const auto before = stored();
    // The first tap selects the filled background, so that ChooseBackground gets to the picker
    // with the second.
    app.Tap("bgThumbnail");
    ChooseBackground(app, 3);

    // Blocks one file per round, so the save breaks at a different write each time. Whatever was
    // written before the failure must be back to its old state, and the editor must stay open and
    // usable.
    for (const QString& file : {QString("__Local.sdat"), LocalPrefs::GenerateImageFileName("lisenceImageSmall"),
                                LocalPrefs::GenerateImageFileName("lisenceImage")}) {
        // A folder where the new file would be drafted stops even a user who may write anywhere.
        const QString obstacle = Format("{0}/{1}.part", Folders::Data(), file);
        Files::MakeFolder(obstacle);
        app.Tap("saveButton");
        EXPECT_EQ(app.Message(), Localize("licenseEdit_save_contents_error_message")) << file.toStdString();
        app.Confirm();
        EXPECT_EQ(app.Scene(), "LicenseEdit");
        EXPECT_FALSE(app.IsCovered());
        EXPECT_TRUE(stored() == before);
        // Removed before the next round, so that a single file is blocked at a time and the final
        // save can succeed.
        Files::RemoveFolder(obstacle);
    }
    SaveAndReopen(app);
    EXPECT_FALSE(stored() == before);
}

TEST(LicenseEdit, ALateOrMissingPictureLeavesItsLayerHidden) {
    Driver app;
    app.server.On("GetLicenseMaterials")
        .Data({{"materials", {{{"material_id", 1}, {"material_type", 1}, {"file_name", "missing"}}}}});
    OpenEditor(app);
    ChooseBackground(app);
    EXPECT_FALSE(app.IsVisible("bg"));

    app.Tap("carThumbnail");
    // The rule has to be in place before the photo is chosen, as choosing starts the download.
    app.server.On(QUrl(TAlbum::GetFirst()->img_url).path()).Delay(3);
    app.Tap("rows/0");
    ASSERT_FALSE(app.IsVisible("car"));
    app.Tap("initializeButton");
    // Waiting for 4 outlasts the delay of 3, so the photo arrives after the reset and must not
    // bring the car or its frame back.
    app.Wait(4);
    EXPECT_FALSE(app.IsVisible("car"));
    EXPECT_FALSE(app.IsVisible("targetFrame"));
}

TEST(LicenseEdit, APartWhosePictureNeverArrivesLeavesTheFrameAndTheButtonsOnTheLastOne) {
    Driver app;
    OpenEditor(app);
    ChoosePart(app, 0);
    // Moved off its starting place, so the frame can be told apart from one that merely sits where
    // a new part would.
    Move(app, {-120, 60});
    auto materials = TLicenseMaterial::GetAll();
    for (auto& material : materials) material.file_name = "missing";
    // Changes the stored materials after the first part has loaded, so the next one is on offer
    // but its picture cannot be found.
    TLicenseMaterial::ReplaceAll(materials);
    ChoosePart(app, 1);
    EXPECT_FALSE(app.IsVisible("parts1"));

    ASSERT_TRUE(app.IsVisible("targetFrame"));
    const QPointF frame = CentreOf(app, "outline");
    const QPointF part = CentreOf(app, "parts0");
    EXPECT_NEAR(frame.x(), part.x(), 2);
    EXPECT_NEAR(frame.y(), part.y(), 2);
    // Must act on the layer inside the frame, not on the slot whose picture failed to load.
    app.Tap("deleteButton");
    EXPECT_FALSE(app.IsVisible("parts0"));
}

TEST(LicenseData, AnUnsoundStoredLayoutGivesTheDefaults) {
    const Sandbox phone;
    const auto load = [](size_t orderCount, std::optional<LayerTransform> transform) {
        // Stores seven layers that agree in everything but the two values under test. The
        // parentheses matter: vector(7, 12) is seven times 12, while braces would give the two
        // elements 7 and 12.
        UserBasic::SaveLicenseInfo({}, {}, true, true, true, std::vector(7, 12),
                                   std::vector(7, LicenseLayerType::Parts), std::vector(7, LicensePartsType::Material),
                                   std::vector(orderCount, 1), std::vector(7, transform));
        LicenseImageResourceManager data;
        data.LoadLicenseDataInfo();
        return data.GetLayerData(2);
    };
    EXPECT_EQ(load(7, LayerTransform{}).partsId, 12);
    // An order of 6 entries for 7 layers does not fit together, so the part id 12 is dropped for
    // the default 0.
    EXPECT_EQ(load(6, LayerTransform{}).partsId, 0);
    EXPECT_TRUE(load(7, LayerTransform{}).rectTransform);
    // A layer with a scale of zero could not be seen or enlarged again, so its transform counts as
    // missing.
    EXPECT_FALSE(load(7, LayerTransform{.localScale = {}}).rectTransform);
    EXPECT_FALSE(load(7, LayerTransform{.localRotation = {}, .localScale = {}}).rectTransform) << "all zero";
    EXPECT_FALSE(load(7, std::nullopt).rectTransform);
}

TEST(LicensePickers, SpecialIsOfferedOnceItsMaterialsHaveArrived) {
    Driver app;
    OpenEditor(app);
    // The stored materials are cleared and the request fails, so the picker has nothing to build
    // the tenth category from.
    TLicenseMaterial::ReplaceAll(std::vector<TLicenseMaterial>{});
    app.server.On("GetLicenseMaterials").Once().Fail(500);
    app.Tap("partsThumbnail0");
    app.Confirm();
    EXPECT_EQ(app.RowCount("categoryViews"), 9);
    app.Tap("categoryViews/0");
    EXPECT_THAT(app.Texts("pager"), ElementsAre("Previous", "0", "/", "0", "Next"));
    EXPECT_TRUE(app.IsVisible("noDataText"));

    app.server.On("GetLicenseMaterials").Data({{"materials", {{{"material_id", 1}, {"material_type", 99}}}}});
    OpenEditor(app);
    app.Tap("partsThumbnail0");
    // A single material of type 99 is enough to add the category.
    EXPECT_EQ(app.RowCount("categoryViews"), 10);
}

TEST(LicensePickers, ShowingAMaterialClearsItsNewMarkAndTheWayBackKeepsTheLayer) {
    Driver app;
    OpenEditor(app);
    app.Tap("partsThumbnail2");
    ASSERT_TRUE(app.IsVisible("categoryViews/8/newImage"));
    app.Tap("categoryViews/8");
    EXPECT_TRUE(app.Shows("NEW", "rows"));
    // The mark is cleared by having shown the materials, with none of them chosen.
    app.Tap("backButton");
    EXPECT_FALSE(app.IsVisible("categoryViews/8/newImage"));

    app.Tap("categoryViews/6");
    EXPECT_EQ(app.RowCount("rows"), 12);
    app.Tap("nextButton");
    app.Tap("rows/1");
    EXPECT_EQ(app.Scene(), "LicenseEdit");
    // Slot 2 was chosen before a visit to another category and a change of page, and must still be
    // the one that is filled.
    EXPECT_TRUE(app.IsVisible("parts2"));
}

TEST(LicensePickers, TheTitlePickerFillsTheLayerThatWasAskedFor) {
    Driver app;
    OpenEditor(app);
    ChooseCar(app);
    // Layer index 3 is part slot 1, as the check below expects, because the background and the car
    // are counted first.
    SceneData::SetData(LicenseSelection::LayerIndexKey, 3);
    VelmorSceneLoader::LoadSelectLicenseTitleScene();
    // The scene was loaded past the driver, so the test has to wait for it here.
    app.Settle();
    app.Tap("titleButton");
    EXPECT_TRUE(app.IsVisible("parts1/titleText"));
}

TEST(LicensePickers, WithoutPhotosCountsZero) {
    Driver app;
    OpenEditor(app);
    // One answer is an error and the other holds no data. The photos are asked for on each visit,
    // so the two rounds meet one each, and the message appears in just one of them.
    app.server.On("GetAlbumList").Once().Fail(500);
    app.server.On("GetAlbumList").Once().NoData();
    for (int answer = 0; answer < 2; ++answer) {
        app.Tap("carThumbnail");
        if (!app.Message().isEmpty()) app.Confirm();
        EXPECT_EQ(app.Text("countText"), "00");
        EXPECT_TRUE(app.IsVisible("noDataText"));
        app.Tap("closeButton");
    }
}

// Goes through the menus from the top page, where OpenEditor starts at MyPage.
void WalkToEditor(Driver& app) {
    app.Open("Top");
    app.Tap("myPageButton");
    app.Tap("editLicenseButton");
}

TOUR(LicenseEdit) {
    WalkToEditor(app);
    app.Snapshot("empty");
    Compose(app);
    app.Tap("partsThumbnail0");
    app.Snapshot();
    app.Tap("carNameThumbnail");
    app.Snapshot("nameLayout");
    app.Tap("okButton");
    // The layout has unsaved edits, so going back brings up the question instead of leaving.
    app.Back();
    app.Snapshot("leave");
    app.Decline();
    app.Tap("saveButton");
    app.Snapshot("saved");
    app.Confirm();
    app.Snapshot();
    app.Tap("fullScreenButton");
    app.Snapshot("fullScreen");
    // The first step back closes the full screen view and the second leaves MyPage.
    app.Back();
    app.Back();
    app.Snapshot("licence");
}

TOUR(LicensePickers) {
    WalkToEditor(app);
    app.Tap("bgThumbnail");
    app.Snapshot();
    app.Back();
    app.Tap("carThumbnail");
    app.Snapshot();
    app.Back();
    // Set after the first visit, so the same picker is pictured with photos and then without.
    app.server.On("GetAlbumList").Data(Json::object());
    app.Tap("carThumbnail");
    app.Snapshot("empty");
    app.Back();
    app.Tap("partsThumbnail0");
    app.Snapshot();
    app.Tap("categoryViews/6");
    app.Snapshot();
}

/// No screen leads to the title picker.
TOUR(LicenseTitlePicker) {
    WalkToEditor(app);
    // A title is taken from the chosen car, so there has to be one.
    ChooseCar(app);
    VelmorSceneLoader::LoadSelectLicenseTitleScene();
    app.Settle();
    app.Snapshot();
}

}  // namespace
}  // namespace velmor
