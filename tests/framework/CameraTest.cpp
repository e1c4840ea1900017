/*
 * Checks QR codes as a round trip between text and bitmap, and the camera screen against a fake
 * camera whose presence, permission and ability to start each test sets. Those settings come
 * before the scene is opened, because opening it already begins the wait for the camera. The
 * outcome is read from the fake's isPlaying flag, the number of callbacks and the text of the open
 * popup.
 */
#include "framework/camera/WebCamScreen.h"
#include "framework/popup/TextPopup.h"
#include "framework/util/library/CameraUtil.h"
#include "platform/codec/QrCode.h"
#include "tests/support/TestScene.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

const QString FriendCode = "3f2b8c1e-77aa-4d05-9c3e-0123456789ab";

// Rotation must not matter to the reader, and text outside ASCII has to survive. Empty text and
// 5000 characters, more than the largest QR code can hold, give an empty bitmap instead of an
// exception.
TEST(QrCode, ReadsBackWhatItDrawsAndNothingElse) {
    Sandbox sandbox;
    for (const QString& text : {FriendCode, QString("ともだち 🚗")}) {
        const Bitmap code = QrCode::Encode(text, 256, 256);
        EXPECT_EQ(code.Width(), 256);
        EXPECT_EQ(QrCode::Decode(code), text);
        EXPECT_EQ(QrCode::Decode(code.RotatedClockwise()), text);
    }
    EXPECT_FALSE(QrCode::Encode({}, 256, 256));
    EXPECT_FALSE(QrCode::Encode(QString(5000, 'x'), 256, 256));
    EXPECT_FALSE(QrCode::Decode({}));
    EXPECT_FALSE(QrCode::Decode(Bitmap::Filled(1, 1, Color::Black())));
}

// The smallest screen that can host a camera; the using declaration makes the base's webCamera
// public for the tests.
struct Reader : WebCamScreen<Component> {
    using WebCamScreen::webCamera;

    void Start() override {
        // Set before the base Start runs, so that the text is in place when a refusal has to be
        // shown.
        cameraAuthMessage = "Allow the camera";
        WebCamScreen::Start();
    }

    void Resume() {
        // Counts only plays that got through; one that is called off never reaches the callback.
        Run(PlayWebCamTexture({this, [this] { ++resumes; }}));
    }

    int resumes = 0;
};

struct CameraTest : testing::Test {
    CameraTest() { InstallTestSettings(sandbox); }

    Reader& Open(const QByteArray& size = "width: 750; height: 1000") {
        return OpenTestScene<Reader>(sandbox, "CameraImage { id: webCamera; " + size + " }");
    }

    // Gives an empty string when no popup is open, so comparing with "" means that nothing was
    // reported.
    static QString Message() {
        return PopupManager::ExistOpenedPopup() ? TextPopup::Instance().messageField.Get("text").toString() : QString();
    }

    Sandbox sandbox;
    // Refers into the sandbox and must stay declared after it, as members are initialised in order
    // of declaration.
    FakeCamera& camera = sandbox.devices.camera;
};

TEST_F(CameraTest, ThePictureFileShowsUprightAndItsCodeLiesInTheMiddleOfTheFrame) {
    const Bitmap code = QrCode::Encode(FriendCode, 256, 256);
    Files::Write(sandbox.Path("held.png"), code.EncodePng());
    Camera::SetPictureFile(sandbox.Path("held.png"));
    Reader& reader = Open();
    EXPECT_FALSE(reader.webCamera->IsActive());
    sandbox.Wait(1);

    const Bitmap frame = reader.webCamera->Frame();
    EXPECT_EQ(frame.Width(), 1280);
    // The crop runs from x = 420 to 860 and so is centred on 640, half the frame's width.
    EXPECT_EQ(QrCode::Decode(frame.Cropped({420, 100, 440, 440})), FriendCode);

    // The picture takes 450 pixels around (375, 834); its cells show that it is neither turned nor mirrored.
    const Bitmap shown = Screen::Instance().Capture().Cropped({150, 609, 450, 450}).Resized(256, 256);
    // Every third pixel each way makes 86 × 86 = 7396 samples. Only a nearly full swing between
    // dark and light counts as different, and fewer than 500 are tolerated for cell edges blurred
    // by scaling; a turned or mirrored code would exceed that by far.
    int differences = 0;
    for (int y = 0; y < 256; y += 3)
        for (int x = 0; x < 256; x += 3) differences += std::abs(shown.Pixel(x, y).g - code.Pixel(x, y).g) > 0.6;
    EXPECT_LT(differences, 500);
}

TEST_F(CameraTest, TheSceneFindsItsCameraOnceItShows) {
    Reader& reader = Open();
    // The camera is already part of the scene here, but it is not found until it is active.
    EXPECT_EQ(CameraUtil::GetCameraForRoot(reader), nullptr);
    ASSERT_TRUE(sandbox.StepUntil([&] { return reader.webCamera->IsActive(); }));
    EXPECT_EQ(CameraUtil::GetCameraForRoot(reader), &*reader.webCamera);
    EXPECT_EQ(CameraUtil::GetCameraForRoot(Engine::Instance().Persistent()), nullptr);
}

// The factors are width/height and height/width, cut to two decimals and not rounded. For 300 ×
// 700 the first is 0.428…, giving 0.42: 0.42 × 700 = 294 fits into 300, whereas 0.43 × 700 = 301
// would stick out.
TEST_F(CameraTest, TheTurnedPictureNeverOverflowsItsRectangle) {
    EXPECT_EQ(Open().webCamera->GetWebCameraScale(), (Vector2{0.75f, 1.33f}));
    Engine::Instance().Find<Reader>()->webCamera->Root().SetSize({300, 700});
    EXPECT_EQ(Engine::Instance().Find<Reader>()->webCamera->GetWebCameraScale(), (Vector2{0.42f, 2.33f}));
}

TEST_F(CameraTest, PlayingAPlayingCameraSucceedsAndLeavingStopsIt) {
    Reader& reader = Open();
    ASSERT_TRUE(sandbox.StepUntil([&] { return camera.isPlaying; }));
    reader.Resume();
    // The callback has run without a single frame in between.
    EXPECT_EQ(reader.resumes, 1);
    reader.PauseWebCamTexture();
    EXPECT_FALSE(camera.isPlaying);
    reader.Resume();
    EXPECT_TRUE(camera.isPlaying);
    // Longer than the limit after which a camera that does not start is reported, so a timer left
    // over from an earlier play would show itself here.
    sandbox.Wait(13);
    EXPECT_EQ(Message(), "");

    reader.SetActive(false);
    EXPECT_FALSE(camera.isPlaying);
}

// Two plays are pending, the one from Start and the one from Resume; the stop has to end both.
TEST_F(CameraTest, StoppingCallsOffAPlayThatStillWaits) {
    Reader& reader = Open();
    reader.Resume();
    reader.StopWebCamTexture();
    sandbox.Wait(3);
    EXPECT_FALSE(camera.isPlaying);
    EXPECT_EQ(reader.resumes, 0);
}

TEST_F(CameraTest, ARefusalIsTheOnlyMessageHoweverLongThePlayWaits) {
    sandbox.devices.permissions.refused = {Permission::Camera};
    Open();
    // Fifteen seconds outlast the start limit, whose own message must not replace the refusal.
    sandbox.Wait(15);
    EXPECT_EQ(Message(), "Allow the camera");
    EXPECT_FALSE(camera.isPlaying);
}

TEST_F(CameraTest, ACameraThatAppearsInTimePlaysAndOneThatNeverDoesIsReported) {
    camera.isPresent = false;
    Open();
    // Eleven seconds without a camera are still within the limit; the second half of the test
    // shows that 25 are not.
    sandbox.Wait(11);
    camera.isPresent = true;
    sandbox.Wait(1);
    EXPECT_TRUE(camera.isPlaying);

    camera.isPresent = false;
    Open();
    sandbox.Wait(25);
    EXPECT_EQ(Message(), "No camera was found.");
}

TEST_F(CameraTest, ACameraThatDoesNotStartIsReportedAfterElevenSeconds) {
    camera.canPlay = false;
    Open();
    // The two waits enclose the limit: silence at 11 seconds, the message by 12.
    sandbox.Wait(11);
    EXPECT_EQ(Message(), "");
    sandbox.Wait(1);
    EXPECT_EQ(Message(), "カメラが再生できませんでした。");
}

TEST_F(CameraTest, ADesktopThatHasThePictureFileHasACamera) {
    Files::Write(sandbox.Path("held.png"), QrCode::Encode(FriendCode, 256, 256).EncodePng());
    Camera::SetPictureFile(sandbox.Path("held.png"));
    EXPECT_TRUE(Camera::MakeDesktop()->IsPresent());
}

}  // namespace
}  // namespace velmor
