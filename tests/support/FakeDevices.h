#pragma once

#include <set>

#include "platform/device/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Gallery.h"
#include "platform/device/LocationService.h"
#include "platform/device/Opener.h"
#include "platform/device/Permissions.h"
#include "platform/device/PushClient.h"
#include "platform/device/ShareSheet.h"
#include "tests/support/FakeAudioOutput.h"
#include "tests/support/FakeWebView.h"

namespace velmor {

struct FakeOpener : Opener {
    QStringList opened;

private:
    bool Launch(const QString& address) override;
};

struct FakeShareSheet : ShareSheet {
    QStringList files;

    void Share(const QString& file) override { files << file; }
};

struct FakeGallery : Gallery {
    struct Entry {
        QString album;
        QString fileName;
        QByteArray bytes;
    };

    Result answer = Result::Saved;
    std::vector<Entry> saved;

    Result Save(const QByteArray& bytes, const QString& album, const QString& fileName) override;
};

struct FakePermissions : Permissions {
    std::set<Permission> refused;
    std::vector<Permission> requested;

    bool Has(Permission permission) const override { return !refused.contains(permission); }
    void Request(Permission permission) override { requested.push_back(permission); }
};

struct FakeLocationService : LocationService {
    bool isEnabled = true;
    /// What `Start` makes of the status; a test may also set `status` itself at any time.
    LocationServiceStatus statusOnStart = LocationServiceStatus::Running;
    LocationServiceStatus status = LocationServiceStatus::Stopped;
    /// Unless set, the fixed position of the settings.
    std::optional<LatLng> position;

    bool IsEnabledByUser() const override { return isEnabled; }
    LocationServiceStatus Status() const override { return status; }
    LocationInfo LastData() const override;
    void Start() override;
    void Stop() override { status = LocationServiceStatus::Stopped; }
};

struct FakeCamera : Camera {
    bool isPresent = true;
    /// False for a camera that another app holds.
    bool canPlay = true;
    bool isPlaying = false;
    /// Unless set, the picture file of the settings, or an empty view.
    Bitmap frame;

    /// Holds an upright picture before the middle of the lens.
    void Hold(const Bitmap& picture) { frame = FrameShowing(picture, {1280, 640}); }

    bool IsPresent() override { return isPresent; }
    bool Play(Format format) override;
    void Pause() override { isPlaying = false; }
    void Stop() override { isPlaying = false; }
    bool IsPlaying() const override { return isPlaying; }
    Bitmap Frame() override { return frame; }
};

/// Every call takes a frame.
struct FakePushClient : PushClient {
    static constexpr const char* Token = "fake-push-token";

    DependencyStatus dependencies = DependencyStatus::Available;
    QStringList failingTopics;
    /// "check", "delete token", "get token", "+<topic>" and "-<topic>", in order.
    QStringList calls;
    std::set<QString> topics;

    Task<DependencyStatus> CheckAndFixDependencies() override;
    Routine DeleteToken() override;
    Task<QString> GetToken() override;
    Task<bool> Subscribe(QString topic) override;
    Task<bool> Unsubscribe(QString topic) override;
};

/// The phone's services as a test scripts and inspects them. What was scripted and recorded survives a restart.
struct FakeDevices {
    FakeDevices();

    /// Puts them in place of the desktop's for this run of the app.
    void Install();

    DeviceInfo info;
    FakeAudioOutput audio;
    FakeOpener opener;
    FakeShareSheet shareSheet;
    FakeGallery gallery;
    FakePermissions permissions;
    FakeLocationService location;
    FakePushClient push;
    FakeCamera camera;
    FakeWebView webView;
};

}  // namespace velmor
