/*
 * Answers the app's device calls from fields that a test sets, and records what was asked. Install
 * registers these same objects for each run, so settings and records carry over. The push calls
 * note themselves at once but take effect a frame later.
 */
#include "tests/support/FakeDevices.h"

namespace velmor {

bool FakeOpener::Launch(const QString& address) {
    opened << address;
    return true;
}

Gallery::Result FakeGallery::Save(const QByteArray& bytes, const QString& album, const QString& fileName) {
    // Only an accepted picture is recorded; any other answer leaves the list as it was.
    if (answer == Result::Saved) saved.push_back({album, fileName, bytes});
    return answer;
}

LocationInfo FakeLocationService::LastData() const {
    const LatLng point = position.value_or(FixedPosition().value_or(LatLng()));
    return {.latitude = static_cast<float>(point.latitude), .longitude = static_cast<float>(point.longitude)};
}

void FakeLocationService::Start() {
    // Any other status stays, so one that a test has set beforehand is not overwritten.
    if (status == LocationServiceStatus::Stopped || status == LocationServiceStatus::Failed) status = statusOnStart;
}

bool FakeCamera::Play(Format format) {
    // A picture held by the test takes precedence, and a loaded one is kept for later calls.
    if (!frame) frame = FrameShowing(LoadPictureFile(), format);
    return isPlaying = isPresent && canPlay;
}

Task<PushClient::DependencyStatus> FakePushClient::CheckAndFixDependencies() {
    calls << "check";
    co_await NextFrame();
    co_return dependencies;
}

Routine FakePushClient::DeleteToken() {
    calls << "delete token";
    co_await NextFrame();
    topics.clear();
}

Task<QString> FakePushClient::GetToken() {
    calls << "get token";
    co_await NextFrame();
    // Listeners hear of the token before the awaiting caller gets it.
    tokenReceived(Token);
    co_return Token;
}

Task<bool> FakePushClient::Subscribe(QString topic) {
    calls << '+' + topic;
    co_await NextFrame();
    // A failing topic is still noted in `calls`, but the subscriptions do not change.
    if (failingTopics.contains(topic)) co_return false;
    topics.insert(topic);
    co_return true;
}

Task<bool> FakePushClient::Unsubscribe(QString topic) {
    calls << '-' + topic;
    co_await NextFrame();
    if (failingTopics.contains(topic)) co_return false;
    topics.erase(topic);
    co_return true;
}

FakeDevices::FakeDevices() {
    info.uniqueId = "test-device";
    info.model = "Test Phone";
    info.operatingSystem = "Test OS 1";
    info.type = DeviceInfo::DeviceType::Handheld;
    info.versionName = "1.0";
    info.versionCode = 10'000;
}

void FakeDevices::Install() {
    // These objects outlive a run, so a service left running by the last one is stopped before the
    // next.
    location.Stop();
    camera.Stop();

    DeviceInfo::Install(info);
    AudioOutput::Install(audio);
    Opener::Install(opener);
    ShareSheet::Install(shareSheet);
    Gallery::Install(gallery);
    Permissions::Install(permissions);
    LocationService::Install(location);
    PushClient::Install(push);
    Camera::Install(camera);
    WebBrowser::Install(webView);
}

}  // namespace velmor
